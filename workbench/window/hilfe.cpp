#include "workbench/window/hilfe.h"

#include "common/programmordner.h"
#include "workbench/model/oberflaeche.h"
#include "workbench/window/dxfladen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace hilfe {
std::function<bool(const std::string&)> desktop = [](const std::string& datei) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(datei)));
};
}  // namespace hilfe

bool oeffnedatei(const std::string& datei)
{
    std::error_code f;
    return std::filesystem::is_regular_file(datei, f) && hilfe::desktop(datei);
}

void help()
{
    ladefenster::zoommodus();
    if (!oeffnedatei(programmpfad("hilfe.pdf")))
        oberflaeche::meldung("hilfe.pdf konnte nicht geöffnet werden !", "Info", Symbol::keins);
}

void video()
{
    if (!oeffnedatei(programmpfad("example.wmv")))
        oberflaeche::meldung("Video not found ? Media-Player installed ?", "Info", Symbol::keins);
}
