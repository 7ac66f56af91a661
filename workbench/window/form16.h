#pragma once
// Form16, the main window: menu bar, tool bar Frame1, the frame `elements`
// with the option boxes, counters and size read-outs, the drawing box Bild1
// and the status line Label20. Its procedures keep their program names; the
// files form16_*.cpp hold them by role (menus, tool buttons and lock, layout
// and lifecycle, view and paint, wheel, mouse, the port). Menu items and
// picture buttons reach their handlers only through the command table
// (befehlstabelle.h), which runs each command's guards first; the dialogs see
// the window as a Hauptfenster.
#include "workbench/model/anzeige.h"
#include "workbench/window/befehlstabelle.h"
#include "workbench/window/hauptfenster.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class Bild1;
class Bildknopf;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QWheelEvent;

// The main window is the model's port while it exists (installed by its
// constructor): passes reach its labels and boxes only through anzeige().
class Form16 : public QMainWindow, public Anzeige, public Hauptfenster {
    Q_OBJECT
public:
    Form16();
    ~Form16() override;

    // --- what the dialogs see (Hauptfenster) ------------------------------
    QWidget& eltern() override { return *this; }
    void status(const std::string& text) override;  // the status line Label20
    void hintergrund(bool an) override;
    void Picture9_Click() override;  // "Zeige alles", through the command table
    void getmima(double& breite, double& hoehe) override;
    void pic1() override;
    void bildmitte() override;
    void stoppbildaus() override;
    void menusperren() override;
    void menuentsperren() override;
    void infoleeren() override;

    // The status line's text, to be put back after a notice.
    QString statustext() const;
    void setzestatustext(const QString& text);
    // "DXF neu laden" usable, once a drawing has been loaded.
    void neuladenan();

    // --- lifecycle and layout ---------------------------------------------
    void programmstart();
    void hauptfenstermalen();
    void hauptfenstergroesse();
    void programmende();
    void getworkarea(std::int32_t& links, std::int32_t& oben, std::int32_t& breite,
                     std::int32_t& hoehe);
    void initscreen();
    void initlayout();
    void fitlayout();
    static void loesche();

    // Layout state (twips).
    std::int16_t layoutstand = 0, einpassen = 0, layoutlaeuft = 0;
    double arbeitbreite = 0, arbeithoehe = 0, entwurfbreite = 0, entwurfhoehe = 0;
    double bildlinks = 0, bildbreite = 0, bildhoehe = 0, statusunten = 0, randunten = 0;

    // --- side panel and long-run lock -------------------------------------
    void Picture10_Click();  // the stop picture
    void formrefresh();

    // --- view, zoom and paint ---------------------------------------------
    void paint(std::int16_t flag);
    void kreis(double px, double py, double rpx, double a1, double a2, int farbe);
    void zeichnelinie(double x1, double y1, double x2, double y2, int farbe);
    void maledatei();
    void pic9();
    void pic17();
    void pic11();
    void getzoom();
    void getzoom2();
    void trunder();
    void Check8_Click();
    void breitegeaendert();
    void hoehegeaendert();

    // --- mouse wheel ------------------------------------------------------
    void mausanr();
    void mausaus();
    void mausrad(std::int32_t& MouseKeys, std::int32_t& Rotation, std::int32_t& Xpos,
                 std::int32_t& Ypos);
    std::int16_t radaktiv = 0;

    // --- mouse tools of the drawing box -----------------------------------
    void mausklick(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void mausbewegung(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void zoommodus();
    void rechteck(std::int16_t flag);
    void massanzeige(double x1, double y1, double x2, double y2, std::int16_t modus);
    void breaks();

    // --- selection and deletion -------------------------------------------
    void loescheauswahl();
    // "Keine Elemente vorhanden !" when the tables are empty; true then.
    bool keineelemente();

    // --- measuring the deviation from the drawing as loaded ---------------
    void abstandlinie(std::int32_t index, double fx, double fy, double& dist, std::int16_t& ok);
    void abstandbogen(std::int32_t index, double fx, double fy, double& dist, std::int16_t& ok);

    // The markers off: markcount, kinkhover and markermode 0, the marker
    // read-outs cleared.
    void markeraus();
    // The same and the drawing repainted, as Picture19 does.
    void markerausblenden();

    // Text colour of the status line Label20 as 0x00BBGGRR (0 black).
    void label20farbe(std::uint32_t farbe);

    // --- the model's port (form16_anzeige.cpp) ----------------------------
    void label(std::int16_t form, int nummer, const std::string& text) override;
    void ereignisse() override;
    void ereignisseohneeingabe() override;
    void meldung(const std::string& text, const std::string& titel, Symbol s) override;
    void janeinbox() override;
    std::string oeffnen(const std::string& titel, const std::string& startordner,
                        const std::string& dateiname, const std::string& filter) override;
    std::string speichern(const std::string& titel, const std::string& startordner,
                          const std::string& dateiname, const std::string& filter) override;
    void desktopoeffnen(const std::string& datei,
                        std::function<void(bool genommen)> antwort) override;
    std::int16_t check(int nummer) override;
    void neuzeichnen() override;
    void bildloeschen() override;
    void zaehler() override;
    void undomenue(bool an) override;
    void markeranzeigeaus() override;

protected:
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // The long-run lock holds (from menusperren to menuentsperren).
    bool gesperrt_ = false;

    // --- controls ---------------------------------------------------------
    // Reached only by the window's own code; a test window publishes them.
    // Menu bar (captions as the user sees them).
    QMenu *dateien, *einstellungen, *nepglatt, *bearbeiten, *machglatt, *loesch, *demos;
    QAction *oefnen2, *savedxfm, *reload, *ladeein, *savel, *info;
    QAction *allewa, *abwahl, *auswahl, *abwahlaus;
    QAction *llreduce, *plltoarc, *allglatt, *auswahlglatt, *killauswahl, *konaus, *konab;
    QAction *undos, *pruefen, *messeab, *optinoen, *hinweis, *help, *video, *liz;
    QAction *leer1, *leer2;
    QAction *dekodxf, *deko22, *werkstueck, *textdxf, *curves, *intersec, *spiral, *animal;
    QAction *cdekodxf, *deko2, *cwerkstueck, *ctextdxf, *ccurves, *cintersec, *cspiral,
        *canimal;

    Bild1* bild1;
    QFrame *Frame1, *elements, *Frame2, *Linie1;
    Bildknopf *Picture9, *Picture17, *Picture11, *Picture8, *Picture18, *Picture15, *Picture13,
        *Picture19, *Picture2, *Picture1;
    QLabel* Picture10;   // stop picture "Vorgang abbrechen"
    QLabel* Picture3;
    QCheckBox *Check1, *Check2, *Check3, *Check8;
    QLabel *Label1, *Label7, *Label6, *Label5, *Label9, *Label10, *Label15, *Label18;
    QLabel *wert1, *wert2, *xwerta, *ywerta, *Label2, *Label3, *Label4, *Label20;
    QLineEdit *Text2, *Text3;

private:
    // --- the command table (befehlstabelle.cpp) ---------------------------
    friend std::span<const Menuebefehl> menuebefehle();
    friend std::span<const Knopfbefehl> knopfbefehle();
    // A menu item or picture button clicked: its guards in their order, then
    // its handler; the first guard that fails ends the command.
    void ausfuehren(const Menuebefehl& b);
    void ausfuehren(const Knopfbefehl& b);
    bool wachenbestehen(const Wachen& wachen, const char* befehl, Bildknopf* knopf);
    // The selection question of a command that works on the whole drawing;
    // false on "N". Dropped, the drawing is repainted, or fitted (`zeigen`).
    bool auswahlaufgeben(const char* befehl, bool zeigen);

    // --- handlers, each run after its row's guards -------------------------
    // Files, settings, Undo, help and the small windows (form16_befehle.cpp).
    void oefnen2_Click();
    void beispiel_Click(const std::string& datei);  // an item of "Demos"
    void savedxfm_Click();
    void reload_Click();
    void ladeein_Click();
    void savel_Click();
    void undos_Click();
    void optinoen_Click();
    void hinweis_Click();
    void help_Click();
    void video_Click();
    void liz_Click();
    void info_Click();  // "Exit"
    // "Exit ?"; true on "J", else the side panel refreshed.
    bool exitfrage();
    // The batch dialogs form37 and form35 (form16_stapel.cpp).
    void llreduce_Click();  // "Linien reduzieren"
    void plltoarc_Click();  // "Polylinien zu Bögen"
    // The smoothing dialog form36 (form16_glaetten.cpp).
    void allglatt_Click();      // "Alles glätten"
    void auswahlglatt_Click();  // "Auswahl glätten"
    // Selection and deletion (form16_auswahl.cpp).
    void abwahl_Click();     // "Alles abwählen"
    void abwahlaus_Click();  // "Elemente abwählen"
    void allewa_Click();     // "Alles auswählen"
    void auswahl_Click();    // "Elemente auswählen"
    void killauswahl_Click();  // "Auswahl löschen"
    void konaus_Click();       // "Kontur auswählen"
    // Select (24) or deselect (25) mode with its status text.
    void waehlmodus(std::int16_t modus, const char* text);
    void messeab_Click();  // "Gesamt-Abweichung"
    // Tool buttons of the view.
    void zeigealles();    // Picture9
    void Picture1_Click();  // "Fenstergröße ändern"
    void Picture2_Click();  // the drawing as loaded behind, on or off
    // Check buttons and "Analyse" (form16_marken.cpp).
    void Picture13_Click();  // corners
    void Picture15_Click();  // open contours
    void Picture18_Click();  // small elements
    void Picture8_Click();   // end points
    void Picture19_Click();  // markers off
    void pruefen_Click();    // the analysis dialog form400

    void menueserstellen();
    void knoepfeverbinden();
    void steuerelementeerstellen();
    // Label `nummer` of window `form` as the port names it; null when none.
    QLabel* anzeigelabel(std::int16_t form, int nummer) const;
    void malenanstossen();
    void punktzeichnen(double x, double y);
    void strich(double x1, double y1, double x2, double y2, int farbe);
    bool sichtbreiteok() const;
    bool radereignis(QObject* o, QWheelEvent* e);
    void nachzoom();
    void mauszoom(double faktor, bool hinein);
    void unterbild();
    void zliner(double x1, double y1, double x2, double y2);
    void masspfeil(double x1, double y1, double x2, double y2);

    bool gestartet_ = false;      // start-up done (first activation)
    bool zentriert_ = false;      // centred at the first paint
    bool malenbestellt_ = false;  // a paint event is pending
    bool beendet_ = false;        // shutdown ran
    int radrest_ = 0;             // wheel distance short of a whole notch
    QString statusvormeldung_;    // status text before the view-width notice
    // Drawing mode of zeichnelinie: exclusive-or (the overlay) and dashed.
    bool xormodus_ = false, gestrichelt_ = false;
    // Rubber band last drawn on the surface and the view it was drawn in.
    double altrechteck_[4] = {0, 0, 0, 0}, altsicht_[4] = {0, 0, 0, 0};
    std::int16_t rechteckgezeigt_ = 0;
};

// The one main window of the program (null before it exists).
Form16* hauptform();
