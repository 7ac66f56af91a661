/*
 * Loads Qt's German qtbase catalogue from Qt's translation folder and installs it.
 */
#include "workbench/window/deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool qtdeutsch()
{
    // Parented to the application, the catalogue lives until the application ends; a failed load
    // deletes it.
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (!katalog->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete katalog;
        return false;
    }
    return QCoreApplication::installTranslator(katalog);
}
