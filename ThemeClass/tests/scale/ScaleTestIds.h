#pragma once
#define IDB_SCALE_FRAMES 701 // four 22 x 12 frames, one flat colour each; drawn for 150 % too
#define IDB_SCALE_KEYED  702 // 38 x 12 with one magenta (key) pixel at its top-right corner
