// Resource IDs of the starter program (ZENTARO_Setting.exe).
#pragma once

#define IDI_STARTER 128
