#pragma once
// The file choices of the settings commands "Laden" and "Speichern": which
// settings file to read or to write. Dialogs and questions go through the
// window hooks, so that tests answer them without a screen.
#include <string>

// The name rule of "Speichern": a path whose last four characters are not
// ".pro" in any letter case, or of four characters or fewer, gets ".PRO"
// appended. Only the appended extension is upper case; the path itself is
// kept as given (folders on this system are case-sensitive).
std::string proname(const std::string& pfad);

// Whether "Laden" reads the chosen file: at least four characters, the last
// four ".pro" in any letter case.
bool istproname(const std::string& pfad);

// "Laden": the open dialog "Öffnen..." for settings files in the system's
// default folder. The settings file to read, or "" when the dialog was
// cancelled or the name has another ending.
std::string ladeeinwahl();

// "Speichern": the save dialog "Speichern..." for settings files, then the
// name rule. When the rule changed the name and a file of the final name
// exists, the yes/no box asks before it is overwritten. The path to write,
// or "" when cancelled or not confirmed.
std::string savelwahl();
