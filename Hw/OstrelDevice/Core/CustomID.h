#pragma once
// The process-wide customer-variant number. Its owner is the receiving-card
// configuration; these weak definitions only stand in when that part is not
// linked (the engine core's own tests).
void g_SetCustomID(int id);
int g_GetCustomID();
