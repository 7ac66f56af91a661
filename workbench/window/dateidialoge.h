#pragma once
// The program's file-open and file-save dialogs. Filters are pairs of
// description and pattern separated by "|" (or NUL); several patterns of one
// entry are separated by ";". Patterns match both letter cases, as they do on
// the file systems the filters were written for.
#include <QStringList>
#include <string>

class QWidget;

// The Qt name filters of a "|"-separated filter: "Einstellungen (*.PRO)|*.PRO"
// gives "Einstellungen (*.PRO) (*.PRO *.pro)"; the dialogs show only the
// description, "Einstellungen (*.PRO)".
QStringList namensfilter(const std::string& filter);

// File-open dialog; the file must exist. Returns the chosen full path (also
// left in dateiname), or "" when cancelled.
std::string oeffnendialog(QWidget* owner, const std::string& titel, const std::string& startordner,
                          std::string& dateiname, const std::string& filter);

// File-save dialog; asks before overwriting an existing file. Returns the
// chosen full path (also left in dateiname), or "" when cancelled.
std::string speicherdialog(QWidget* owner, const std::string& filter, const std::string& titel,
                           const std::string& startordner, std::string& dateiname);
