#include "workbench/window/hilfe.h"

#include "common/programmordner.h"
#include "workbench/model/anzeige.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <system_error>

// The desktop's opener says by its exit status whether a program took the
// file (xdg-open: 3 when none is found). It may take seconds to give up, or
// run the viewer itself until that is closed, so the answer is taken from
// its end, whenever that comes.
void desktopstarten(const std::string& datei, std::function<void(bool)> antwort)
{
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
}

void oeffnedatei(const std::string& datei, std::function<void()> fehler)
{
    std::error_code f;
    if (!std::filesystem::is_regular_file(datei, f)) {
        fehler();
        return;
    }
    anzeige().desktopoeffnen(datei, [fehler](bool genommen) {
        if (!genommen)
            fehler();
    });
}

void help()
{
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
