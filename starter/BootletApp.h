// The starter program's application object: it does all its work in InitInstance and ends.
#pragma once

#include "WinApp.h"

class CBootletApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
