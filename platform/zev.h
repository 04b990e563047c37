// ZEV: the desktop environment as the programs see it.
//
// The current object (the opened position) is described by environment
// variables: ZEV_DATAPATH (private data path; missing = unknown),
// ZEV_APPNUMBER (application number, default 0), ZEV_PROGRAM (program
// name).  The frame title is recorded and written to the transcript.
#pragma once

const char* CurOb_Privat_Datapath_();   // nullptr when unknown
int CurOb_Application_Number_();
const char* CurOb_Programname_();       // "" when unknown
const char* CurOb_Programpath_();       // "" when unknown

// Colours of the desktop environment by code (-1 desktop, -2 sun, -3 line,
// -4 button, -8 field, -11 sheet, -15 shadow, -21 component sheets ...):
// a palette index.
int GetZEVColor_(int code);

typedef int (*ZEV_CLOSE_FCT)();
int ZEVSetCloseFct_(ZEV_CLOSE_FCT routine);
ZEV_CLOSE_FCT ZEVGetCloseFct_();
int ZEVSetFrameTitle_(const char* title);
const char* ZEVGetFrameTitle_();

int InitZEVMessage_();
int GetZEVMessage_();
