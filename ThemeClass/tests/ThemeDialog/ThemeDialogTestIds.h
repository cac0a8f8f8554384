#pragma once
// Templates and control IDs of the dialog host tests.

#define IDD_ALL_KINDS 200
#define IDD_BUTTONS   201
#define IDD_PLAIN     202

// IDD_ALL_KINDS: one control of every class and button/static style the host tells apart.
#define IDC_PUSH      1001
#define IDC_CHECK     1002
#define IDC_GROUP     1003
#define IDC_RADIO     1004
#define IDC_OWNERDRAW 1005
#define IDC_TEXT      1006
#define IDC_FRAME     1007
#define IDC_EDIT      1008
#define IDC_LIST      1009
#define IDC_COMBO     1010
#define IDC_PROGRESS  1011
#define IDC_SLIDER    1013
#define IDC_LISTVIEW  1014
#define IDC_SCROLL    1015
#define IDC_MISSING   1099

// IDD_BUTTONS: six push buttons, a radio button and a slider.
#define IDC_BUTTON_FIRST   1101
#define IDC_BUTTON_LAST    1106
#define IDC_BUTTONS_RADIO  1110
#define IDC_BUTTONS_SLIDER 1111
