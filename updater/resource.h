#pragma once
// Resource ids of the updater.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_UPDATER_WINDOW 102
#define IDR_MAINFRAME 128

#define IDC_FILE_LIST 1000
#define IDC_UPDATE_PROGRESS 1001
