#include "workbench/window/hilfe.h"

#include "common/programmordner.h"
#include "workbench/model/anzeige.h"
#include "workbench/window/form16.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <system_error>

namespace hilfe {
// The desktop's opener says by its exit status whether a program took the
// file (xdg-open: 3 when none is found). It usually ends at once; one that
// still runs after a moment runs the viewer itself, so the file was taken,
// and it is left to run on its own.
std::function<bool(const std::string&)> desktop = [](const std::string& datei) {
    auto* p = new QProcess(QCoreApplication::instance());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start(QStringLiteral("xdg-open"), {QString::fromStdString(datei)});
    if (!p->waitForStarted()) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(1500))
        return true;
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
};
}  // namespace hilfe

bool oeffnedatei(const std::string& datei)
{
    std::error_code f;
    return std::filesystem::is_regular_file(datei, f) && hilfe::desktop(datei);
}

void help()
{
    if (Form16* f = hauptform())
        f->zoommodus();
    if (!oeffnedatei(programmpfad("hilfe.pdf")))
        anzeige().meldung("hilfe.pdf konnte nicht geöffnet werden !", "Info", Symbol::keins);
}

void video()
{
    if (!oeffnedatei(programmpfad("example.wmv")))
        anzeige().meldung("Video not found ? Media-Player installed ?", "Info", Symbol::keins);
}
