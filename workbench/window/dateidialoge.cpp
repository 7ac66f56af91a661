/*
 * Builds Qt file dialogs for opening and saving that share zeigen, which sets the start folder,
 * the name filters from namensfilter and the preset file, runs the dialog modally and returns the
 * chosen path as local 8-bit bytes.
 */
#include "workbench/window/dateidialoge.h"

#include <QFile>
#include <QFileDialog>

#include "workbench/window/fensterschicht.h"

QStringList namensfilter(const std::string& filter)
{
    QString text = fenster::qtext(filter);
    // A NUL separator counts as "|" from here on.
    text.replace(QChar(0), QChar('|'));
    const QStringList teile = text.split('|');
    QStringList ergebnis;
    // Parts go in description/pattern pairs; an odd last part without patterns is dropped, so
    // "A|*.x|B" gives one entry.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        // The dialogs hide the appended patterns and show the description as written.
        const QString beschreibung = teile[i].trimmed();
        QStringList muster;
        // Each pattern is kept as written, in upper and in lower case, without duplicates: "*.Dxf"
        // gives "*.Dxf *.DXF *.dxf".
        for (const QString& m : teile[i + 1].split(';', Qt::SkipEmptyParts))
            for (const QString& v : {m.trimmed(), m.trimmed().toUpper(), m.trimmed().toLower()})
                if (!v.isEmpty() && !muster.contains(v))
                    muster << v;
        // An entry whose patterns are all empty produces no filter.
        if (!muster.isEmpty())
            ergebnis << beschreibung + " (" + muster.join(' ') + ")";
    }
    return ergebnis;
}

namespace {

std::string zeigen(QFileDialog& d, const std::string& startordner, std::string& dateiname,
                   const std::string& filter)
{
    if (!startordner.empty())
        d.setDirectory(QFile::decodeName(QByteArray::fromStdString(startordner)));
    const QStringList filterliste = namensfilter(filter);
    if (!filterliste.isEmpty()) {
        d.setOption(QFileDialog::HideNameFilterDetails);
        d.setNameFilters(filterliste);
    }
    if (!dateiname.empty())
        d.selectFile(QFile::decodeName(QByteArray::fromStdString(dateiname)));
    // Cancel or an empty selection returns "" and leaves dateiname unchanged.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return "";
    dateiname = QFile::encodeName(d.selectedFiles().first()).toStdString();
    return dateiname;
}

}  // namespace

std::string oeffnendialog(QWidget* owner, const std::string& titel, const std::string& startordner,
                          std::string& dateiname, const std::string& filter)
{
    QFileDialog d(owner, fenster::qtext(titel));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    return zeigen(d, startordner, dateiname, filter);
}

std::string speicherdialog(QWidget* owner, const std::string& filter, const std::string& titel,
                           const std::string& startordner, std::string& dateiname)
{
    QFileDialog d(owner, fenster::qtext(titel));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Clearing this option makes Qt ask before an existing file is overwritten.
    d.setOption(QFileDialog::DontConfirmOverwrite, false);
    return zeigen(d, startordner, dateiname, filter);
}
