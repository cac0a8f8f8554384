#pragma once
// Dialog templates and control IDs of the framework tests (framework_tests.rc).
#define IDD_MODAL     100
#define IDD_PAGE      101
#define IDD_OWNERDRAW 102
#define IDD_MISSING   199

#define IDC_EDIT      1001
#define IDC_NESTED    1002
#define IDC_DRAWN     1003
#define IDC_PAGE_EDIT 2001

#define IDR_TEST_MENU 300
#define ID_MENU_OPEN  3001
#define ID_MENU_SAVE  3002
#define ID_MENU_LEFT  3011
#define ID_MENU_MID   3012
#define ID_MENU_RIGHT 3013
