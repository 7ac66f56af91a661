// Typesets the help text (Markdown, UTF-8) as an A4 PDF:
//   hilfepdf <hilfe.md> <hilfe.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    // The GUI application object comes before the argument check because fonts and PDF painting
    // need it.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: hilfepdf <hilfe.md> <hilfe.pdf>\n");
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument dokument;
    // The default font is 10 pt DejaVu Sans, set before the Markdown is parsed.
    dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    dokument.setMarkdown(QString::fromUtf8(quelle.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Tarvello – Hilfe"));
    pdf.setCreator(QStringLiteral("Tarvello"));
    // The margins are 20 mm left and right and 18 mm top and bottom.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                  QPageLayout::Millimeter));
    // print paginates the document onto the writer's A4 pages.
    dokument.print(&pdf);
    // print returns nothing, so a non-empty output file is taken as success.
    return QFile(QString::fromLocal8Bit(argv[2])).size() > 0 ? 0 : 1;
}
