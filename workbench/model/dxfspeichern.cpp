#include "workbench/model/dxfspeichern.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <system_error>
#include <vector>

namespace {

// dxflib formats reals with printf, which follows the process locale. Ours
// are written as the shortest text that reads back to the same double, with
// "." whatever the locale.
class Dxfschreiber : public DL_WriterA {
public:
    using DL_WriterA::DL_WriterA;

    void dxfReal(int gc, double wert) const override
    {
        char text[400];
        auto [ende, fehler] = std::to_chars(text, text + sizeof text - 2, wert, std::chars_format::fixed);
        if (fehler != std::errc())
            ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific).ptr;
        std::string s(text, ende);
        if (s.find_first_of(".e") == std::string::npos)
            s += ".0";
        dxfString(gc, s);
    }
};

// The write order: the order list's live entries, each element once, then
// the elements it misses (a list that a pass left stale still saves all).
std::vector<std::int32_t> schreibfolge()
{
    const std::int32_t n = anzlinien + anzboegen;
    std::vector<bool> gesehen(static_cast<std::size_t>(n), false);
    std::vector<std::int32_t> folge;
    folge.reserve(static_cast<std::size_t>(n));
    auto nimm = [&](std::int32_t code) {
        std::int32_t slot = code >= bogencode ? anzlinien + (code - bogencode) : code;
        bool gueltig = code >= bogencode ? code - bogencode < anzboegen : code >= 0 && code < anzlinien;
        if (gueltig && !gesehen[static_cast<std::size_t>(slot)]) {
            gesehen[static_cast<std::size_t>(slot)] = true;
            folge.push_back(code);
        }
    };
    for (std::int32_t p = 0; p < n; ++p)
        nimm(reihenfolge[p]);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        nimm(i);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        nimm(bogencode + j);
    return folge;
}

bool endlich(std::int32_t code)
{
    if (code < bogencode)
        return std::isfinite(linx1[code]) && std::isfinite(liny1[code]) &&
               std::isfinite(linx2[code]) && std::isfinite(liny2[code]);
    std::int32_t j = code - bogencode;
    return std::isfinite(bogcx[j]) && std::isfinite(bogcy[j]) && std::isfinite(bogr[j]) &&
           std::isfinite(boga1[j]) && std::isfinite(boga2[j]);
}

// A full turn (0 to 360, or equal angles) goes out as a circle: an ARC with
// equal angles means nothing to most readers.
bool vollkreis(double a1, double a2) { return a1 == a2 || a2 - a1 == 360.0; }

void tabellen(DL_Dxf& dxf, Dxfschreiber& dw)
{
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();
}

void elemente(DL_Dxf& dxf, Dxfschreiber& dw, const std::vector<std::int32_t>& folge)
{
    const DL_Attributes schicht("0", 256, 0, "BYLAYER", 1.0);
    dw.sectionEntities();
    for (std::int32_t code : folge) {
        if (code < bogencode) {
            dxf.writeLine(dw,
                          DL_LineData(linx1[code] + offsetx, liny1[code] + offsety, 0.0,
                                      linx2[code] + offsetx, liny2[code] + offsety, 0.0),
                          schicht);
            continue;
        }
        std::int32_t j = code - bogencode;
        double cx = bogcx[j] + offsetx, cy = bogcy[j] + offsety;
        if (vollkreis(boga1[j], boga2[j]))
            dxf.writeCircle(dw, DL_CircleData(cx, cy, 0.0, bogr[j]), schicht);
        else
            dxf.writeArc(dw, DL_ArcData(cx, cy, 0.0, bogr[j], boga1[j], boga2[j]), schicht);
    }
    dw.sectionEnd();
}

bool endetmitdxf(const std::string& pfad)
{
    if (pfad.size() < 4)
        return false;
    std::string ende = pfad.substr(pfad.size() - 4);
    for (char& c : ende)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ende == ".dxf";
}

}  // namespace

Dxfergebnis dxfschreiben(const std::string& pfad)
{
    const std::vector<std::int32_t> folge = schreibfolge();
    for (std::int32_t code : folge)
        if (!endlich(code))
            return Dxfergebnis::ungueltig;

    // The file stream takes the global C++ locale when it is made: the classic
    // one keeps group codes free of digit grouping. Swapped only when needed,
    // since setting a named global locale also resets the C locale.
    const bool tauschen = std::locale() != std::locale::classic();
    std::locale vorher = tauschen ? std::locale::global(std::locale::classic()) : std::locale();
    Dxfschreiber dw(pfad.c_str(), DL_Codes::AC1015);
    if (tauschen)
        std::locale::global(vorher);
    if (dw.openFailed())
        return Dxfergebnis::dateifehler;

    DL_Dxf dxf;
    dxf.writeHeader(dw);
    dw.sectionEnd();
    tabellen(dxf, dw);
    elemente(dxf, dw, folge);
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    dw.close();
    if (dw.openFailed()) {
        std::error_code f;
        std::filesystem::remove(pfad, f);
        return Dxfergebnis::dateifehler;
    }
    return Dxfergebnis::geschrieben;
}

std::string dxfvorschlag(const std::string& zeichnung)
{
    const std::size_t trenner = zeichnung.find_last_of("/\\");
    const std::string ordner = trenner == std::string::npos ? "" : zeichnung.substr(0, trenner + 1);
    std::string name = zeichnung.substr(ordner.size());
    if (name.empty())
        return name;
    // A name that reaches the drawing's own file through a link gets another
    // "c-"; a name too long for the folder reaches no file, which ends this.
    std::error_code f;
    do
        name = "c-" + name;
    while (std::filesystem::equivalent(ordner + name, zeichnung, f));
    return name;
}

void savedxfm(const std::string& zeichnung)
{
    if (anzlinien + anzboegen == 0) {
        anzeige().meldung(keineelementetext, "Exit", Symbol::information);
        return;
    }
    const std::size_t trenner = zeichnung.find_last_of("/\\");
    const std::string ordner = trenner == std::string::npos ? "" : zeichnung.substr(0, trenner + 1);
    std::string pfad = anzeige().speichern("DXF speichern", ordner, dxfvorschlag(zeichnung),
                                           "DXF-File (*.dxf)|*.dxf");
    if (pfad.empty())
        return;
    if (!endetmitdxf(pfad)) {
        // The dialog asked about the name as typed; the name with its
        // extension is asked about here.
        pfad += ".dxf";
        std::error_code f;
        if (std::filesystem::exists(pfad, f)) {
            jntitel = "DXF speichern";
            jntext = pfad + " existiert bereits. Ersetzen ?";
            frage(jntitel, jntext, jnantwort);
            if (jnantwort != "J")
                return;
        }
    }
    switch (dxfschreiben(pfad)) {
    case Dxfergebnis::geschrieben:
        zeichnunggesichert();
        break;
    case Dxfergebnis::dateifehler:
        anzeige().meldung(dateifehlertext, "Error", Symbol::kritisch);
        break;
    case Dxfergebnis::ungueltig:
        anzeige().meldung("Zeichnung enthält ungültige Zahlen ! Speichern nicht möglich.", "Error",
                             Symbol::kritisch);
        break;
    }
}
