#pragma once
// Qt's own texts (file dialogs, standard buttons, the question before
// overwriting a file) in German, as the program's own texts are. The
// catalogue is Debian's (qt6-translations-l10n); without it they stay English.
// Header only, so the loader uses it without linking the window code.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Installs Qt's German catalogue into the running application; true when it
// was found. Call once, after the application object exists.
inline bool qtdeutsch()
{
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (!katalog->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete katalog;
        return false;
    }
    return QCoreApplication::installTranslator(katalog);
}
