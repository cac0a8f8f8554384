#pragma once
// Screenshots of the window tests go to <working directory>\screenshots, for a person to look at.
#include "testkit/TestKit.h"

using testkit::ScreenshotFolder;
