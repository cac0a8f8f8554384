// Resource IDs of the settings program (ZENTARO_Settings.exe).
// The numbers are fixed: code, pictures and card tools refer to them.
#pragma once

#ifndef IDC_STATIC
// The Windows headers may define this ID themselves, hence the guard around it. Controls with -1
// share one number, so GetDlgItem cannot tell them apart.
#define IDC_STATIC (-1)
#endif

// Dialog templates
#define IDD_ABOUTBOX          100
// Resource types are numbered separately: a dialog, a string, an icon and a bitmap may share a
// number, but two dialogs may not.
#define IDD_SETTINGS_MAIN     102
#define IDD_TAB1              130
#define IDD_TAB2              131
#define IDD_TAB3              132
// CWorldTimeDlg hands this ID to its base class; the template gives its controls, while the window
// size comes from the face picture.
#define IDD_WORLD_TIME        219
#define IDD_EXIT_MESSAGE      226
#define IDD_NO_USB            227
#define IDD_UNREADABLE_CONFIG 228
#define IDD_NOTICE_MESSAGE    230

// Strings
#define IDS_ABOUTBOX 101

// Icon
#define IDI_APP 243

// About box
#define IDC_ABOUT_ICON      1300
// The about box test checks its items by position, not by these IDs, so their order in the
// template counts as well.
#define IDC_ABOUT_VERSION   1301
#define IDC_ABOUT_COPYRIGHT 1302

// Main settings dialog
#define IDC_HIDDEN_STATIC 1000
#define IDC_BTN_CLOSE     1002
// The three tab buttons form one dialog group, so checking one clears the other two.
#define IDC_TAB1          1003
#define IDC_TAB2          1004
#define IDC_TAB3          1005
#define IDC_BTN_RESET     1006

// Page 1: resolution, sensitivities, parking, brightness, speaker
#define IDC_RADIO_RES_1600      900
#define IDC_RADIO_RES_1280      901
#define IDC_RADIO_RES_960       902
#define IDC_SLIDER_DRIVING_SENS 1012
// This radio is a dialog group of its own, so the group neither clears a neighbour with it nor
// clears it with a neighbour.
#define IDC_RADIO_DRIVING_OFF   1013
#define IDC_SLIDER_PARKING_SENS 1014
#define IDC_SLIDER_MOTION_SENS  1015
#define IDC_RADIO_MOTION_OFF    1016
#define IDC_SLIDER_NIGHT_BRIGHT 1017
// The four volume radios are numbered in a row, yet each starts a group of its own, so the dialog
// group does not make them exclude one another.
#define IDC_RADIO_VOLUME1       1040
#define IDC_RADIO_VOLUME2       1041
#define IDC_RADIO_VOLUME3       1042
#define IDC_RADIO_VOLUME4       1043
#define IDC_RADIO_SPEAKER_OFF   1044
#define IDC_RADIO_AUTOPARK_ON   1204
#define IDC_RADIO_AUTOPARK_OFF  1205

// Page 2: quality, sharpness, frame rates, microphone, speed display
#define IDC_SLIDER_QUALITY      1018
#define IDC_SLIDER_SHARPNESS    1028
// 1050 to 1053 are the parking rates and 1054 is already the slider of page 3, so this run cannot
// grow upwards.
#define IDC_RADIO_PARKING_FPS30 1050
#define IDC_RADIO_PARKING_FPS24 1051
#define IDC_RADIO_PARKING_FPS15 1052
#define IDC_RADIO_PARKING_FPS5  1053
#define IDC_RADIO_MIC_ON        1055
#define IDC_RADIO_MIC_OFF       1056
#define IDC_RADIO_DRIVING_FPS30 1100
#define IDC_RADIO_DRIVING_FPS24 1101
#define IDC_RADIO_DRIVING_FPS15 1102
#define IDC_RADIO_DRIVING_FPS5  1103
#define IDC_RADIO_SPEED_KMH     1201
#define IDC_RADIO_SPEED_MPH     1202
#define IDC_RADIO_SPEED_HIDDEN  1203

// Page 3: mounting, mirroring, video standard, memory split, clock
#define IDC_RADIO_MOUNT_AUTO       1020
#define IDC_RADIO_MOUNT_WINDSHIELD 1021
#define IDC_RADIO_MOUNT_DASHBOARD  1022
#define IDC_RADIO_VIDEO_NTSC       1030
#define IDC_RADIO_VIDEO_PAL        1031
#define IDC_BTN_SYSTEM_TIME        1045
#define IDC_BTN_WORLD_TIME         1046
#define IDC_RADIO_MEM_DEFAULT      1047
#define IDC_RADIO_MEM_USER         1048
// This slider starts no group in the template, so it belongs to the group of the two memory radios
// before it.
#define IDC_SLIDER_TERRITORY       1054
#define IDC_RADIO_MIRROR_OFF       1105
#define IDC_RADIO_MIRROR_ON        1106

// World time dialog
#define IDC_COMBO_TIME_ZONE 1200

// Bitmaps: state strips hold four frames side by side (normal, hover,
// pressed or checked, disabled); backgrounds and slider parts hold one.
#define IDB_RES_1600                  140
#define IDB_RES_1280                  141
#define IDB_RES_960                   142
#define IDB_BTN_CLOSE                 173
#define IDB_SLIDER_THUMB              175
#define IDB_TAB1                      176
#define IDB_TAB2                      177
#define IDB_TAB3                      178
#define IDB_AUTOPARK_OFF              181
#define IDB_AUTOPARK_ON               182
#define IDB_VOLUME1                   183
#define IDB_VOLUME2                   184
#define IDB_VOLUME3                   185
#define IDB_VOLUME4                   186
#define IDB_MIC_OFF                   187
#define IDB_MIC_ON                    188
// There is one picture per rate, though both the driving and the parking row have a radio for it.
#define IDB_FPS30                     191
#define IDB_FPS24                     192
#define IDB_FPS15                     193
#define IDB_FPS5                      194
#define IDB_SPEED_KMH                 195
#define IDB_SPEED_MPH                 196
#define IDB_SPEED_HIDDEN              197
#define IDB_MAIN_BACK                 198
#define IDB_TAB1_BACK                 199
#define IDB_TAB2_BACK                 200
#define IDB_TAB3_BACK                 201
#define IDB_BTN_RESET                 202
#define IDB_BTN_APPLY                 203
#define IDB_TERRITORY_LOWER           206
#define IDB_BTN_WORLD_TIME            207
#define IDB_BTN_SYSTEM_TIME           208
#define IDB_MOUNT_AUTO                209
#define IDB_MOUNT_WINDSHIELD          210
#define IDB_MOUNT_DASHBOARD           211
#define IDB_MIRROR_OFF                212
#define IDB_MIRROR_ON                 213
#define IDB_MEM_DEFAULT               214
#define IDB_MEM_USER                  215
#define IDB_VIDEO_NTSC                216
#define IDB_VIDEO_PAL                 217
#define IDB_MSG_OK                    220
// CWorldTimeDlg gives this strip and the next to its skin buttons, and again at the new scale
// after the display scale has changed.
#define IDB_WORLD_CANCEL              221
#define IDB_WORLD_APPLY               222
// The size of this picture at the current scale becomes the size of the world time window, and its
// shape the window region.
#define IDB_WORLD_TIME_BACK           223
#define IDB_OFF_TOGGLE                225
#define IDB_EXIT_MESSAGE              229
#define IDB_NOTICE_MESSAGE            231
#define IDB_NO_USB_MESSAGE            232
#define IDB_UNREADABLE_CONFIG_MESSAGE 233
#define IDB_TERRITORY_UPPER           241
#define IDB_TERRITORY_THUMB           249
#define IDB_TRACK_SHARPNESS           252
#define IDB_TRACK_QUALITY             253
#define IDB_TRACK_FIVE_STOPS          254
#define IDB_TRACK_FOUR_STOPS          255
