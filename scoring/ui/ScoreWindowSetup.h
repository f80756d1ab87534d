#pragma once

#include "ClassCodes.h"
#include "JudgeBookKind.h"
#include "ReportChoices.h"
#include "TableColumn.h"

#include <string>
#include <vector>

namespace vardel {

// What one score window is: its names, its grid and the texts it shows. The base window
// (TScoresForm) is built from it.
struct ScoreWindowSetup {
    std::string className;  // object name, and the settings section of the window's place
    std::string caption;
    Section section = Section::Agility;
    BookKind book = BookKind::Agility;
    // A day without the section's classes reads "Day n - " + this; empty: the report wording.
    std::string emptyDayWording;
    ClassListStyle classStyle;
    std::vector<TableColumn> columns;
    std::string firstTypedField;  // where Enter returns on the next row
    std::string timeField;        // "runtime" when the run time is typed; empty: none
    // Leaving the run time posts the line when the time begins with one of these letters: a
    // status (or, in agility, no time) needs no score.
    std::string timeEndsLine;
    std::vector<std::string> helpBeforeLoad;
    std::vector<std::string> helpAfterLoad;
    // The notice shown when the window opens; empty caption: none.
    std::string noticeCaption;
    std::string noticeText;
    // Index menu captions: armband order (DBKEY), placings order, QRB order (REGKEY).
    std::string armbandOrderCaption;
    std::string placingsTag;  // "AGSCORE" or "OBSCORE"
    std::string registrationOrderCaption;
    std::string hitCaption;  // View menu item; empty: no View menu item
    bool reloadAfterHit = true;
    std::string ribbonCaption;
    std::vector<std::string> captions;  // fixed captions of the window, top to bottom
    bool obtainingDataNotice = false;   // "Obtaining Data - Please Be Patient !" while loading
};

}  // namespace vardel
