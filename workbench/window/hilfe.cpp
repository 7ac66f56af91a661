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
// file (xdg-open: 3 when none is found). It may take seconds to give up, or
// run the viewer itself until that is closed, so the answer is taken from
// its end, whenever that comes.
std::function<void(const std::string&, Antwort)> desktop = [](const std::string& datei,
                                                              Antwort antwort) {
    auto* p = new QProcess(QCoreApplication::instance());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, antwort](int status, QProcess::ExitStatus art) {
        p->deleteLater();
        antwort(art == QProcess::NormalExit && status == 0);
    });
    // An opener that cannot be started never finishes.
    QObject::connect(p, &QProcess::errorOccurred, p, [p, antwort](QProcess::ProcessError f) {
        if (f != QProcess::FailedToStart)
            return;
        p->deleteLater();
        antwort(false);
    });
    p->start(QStringLiteral("xdg-open"), {QString::fromStdString(datei)});
};
}  // namespace hilfe

void oeffnedatei(const std::string& datei, std::function<void()> fehler)
{
    std::error_code f;
    if (!std::filesystem::is_regular_file(datei, f)) {
        fehler();
        return;
    }
    hilfe::desktop(datei, [fehler](bool genommen) {
        if (!genommen)
            fehler();
    });
}

void help()
{
    if (Form16* f = hauptform())
        f->zoommodus();
    oeffnedatei(programmpfad("hilfe.pdf"), [] {
        anzeige().meldung("hilfe.pdf konnte nicht geöffnet werden !", "Info", Symbol::keins);
    });
}

void video()
{
    oeffnedatei(programmpfad("example.wmv"), [] {
        anzeige().meldung("Video not found ? Media-Player installed ?", "Info", Symbol::keins);
    });
}
