#pragma once
// The real main window with its modal boxes answered by the test: messages
// and questions are recorded as "title: text", the yes/no box answers
// `antwort`, the file dialogs are recorded as "dialog <title> <filter>" with
// their start folder and return `dateiwahl`; a file for the desktop goes to
// `desktop` when the test sets one. Everything else is Form16's own, and its
// controls are public here for the tests to click and read.
#include "workbench/model/jafrage.h"
#include "workbench/window/form16.h"

#include <functional>
#include <string>
#include <vector>

struct Modalprotokoll {
    std::vector<std::string> meldungen, fragen, dialoge;
    std::string antwort = "N";
    std::string dateiwahl, dialogstart;
    std::function<void(const std::string&, std::function<void(bool)>)> desktop;
};

class Testform16 : public Form16 {
public:
    explicit Testform16(Modalprotokoll& p) : p_(p) {}

    using Form16::dateien, Form16::einstellungen, Form16::nepglatt, Form16::bearbeiten,
        Form16::machglatt, Form16::loesch, Form16::demos;
    using Form16::oefnen2, Form16::savedxfm, Form16::reload, Form16::ladeein, Form16::savel,
        Form16::info;
    using Form16::allewa, Form16::abwahl, Form16::auswahl, Form16::abwahlaus;
    using Form16::llreduce, Form16::plltoarc, Form16::allglatt, Form16::auswahlglatt,
        Form16::killauswahl, Form16::konaus, Form16::konab;
    using Form16::undos, Form16::pruefen, Form16::messeab, Form16::optinoen, Form16::hinweis,
        Form16::help, Form16::video, Form16::liz;
    using Form16::leer1, Form16::leer2;
    using Form16::dekodxf, Form16::deko22, Form16::werkstueck, Form16::textdxf, Form16::curves,
        Form16::intersec, Form16::spiral, Form16::animal;
    using Form16::cdekodxf, Form16::deko2, Form16::cwerkstueck, Form16::ctextdxf,
        Form16::ccurves, Form16::cintersec, Form16::cspiral, Form16::canimal;
    using Form16::bild1, Form16::Frame1, Form16::elements, Form16::Frame2, Form16::Linie1;
    using Form16::Picture9, Form16::Picture17, Form16::Picture11, Form16::Picture8,
        Form16::Picture18, Form16::Picture15, Form16::Picture13, Form16::Picture19,
        Form16::Picture2, Form16::Picture1, Form16::Picture10, Form16::Picture3;
    using Form16::Check1, Form16::Check2, Form16::Check3, Form16::Check8;
    using Form16::Label1, Form16::Label7, Form16::Label6, Form16::Label5, Form16::Label9,
        Form16::Label10, Form16::Label15, Form16::Label18;
    using Form16::wert1, Form16::wert2, Form16::xwerta, Form16::ywerta, Form16::Label2,
        Form16::Label3, Form16::Label4, Form16::Label20;
    using Form16::Text2, Form16::Text3;

    bool gesperrt() const { return gesperrt_; }

    void meldung(const std::string& text, const std::string& titel, Symbol) override
    {
        p_.meldungen.push_back(titel + ": " + text);
    }
    void janeinbox() override
    {
        p_.fragen.push_back(jntitel + ": " + jntext);
        jnantwort = p_.antwort;
    }
    std::string oeffnen(const std::string& titel, const std::string& start, const std::string&,
                        const std::string& filter) override
    {
        return dialog(titel, start, filter);
    }
    void desktopoeffnen(const std::string& datei, std::function<void(bool)> antwort) override
    {
        if (p_.desktop)
            p_.desktop(datei, std::move(antwort));
        else
            Form16::desktopoeffnen(datei, std::move(antwort));
    }
    std::string speichern(const std::string& titel, const std::string& start, const std::string&,
                          const std::string& filter) override
    {
        return dialog(titel, start, filter);
    }

private:
    std::string dialog(const std::string& titel, const std::string& start,
                       const std::string& filter)
    {
        p_.dialoge.push_back("dialog " + titel + " " + filter);
        p_.dialogstart = start;
        return p_.dateiwahl;
    }
    Modalprotokoll& p_;
};
