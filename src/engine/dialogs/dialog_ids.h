#pragma once

// Resource numbers of the engine's dialogs and their controls (30000 up, a
// range the program leaves free). Scripts name controls by these ids.
namespace engine::dialogs {

enum GotoIds { kGotoDialog = 30000, kGotoReference = 30001 };

enum SortIds {
    kSortDialog = 30010,
    kSortByGroup = 30011,
    kSortByRows = 30012,
    kSortByColumns = 30013,
    kSortKey1 = 30014,  // key edits: a column letter (rows) or row number (columns)
    kSortKey2 = 30015,
    kSortKey3 = 30016,
    kSortDescending1 = 30017,  // check boxes
    kSortDescending2 = 30018,
    kSortDescending3 = 30019,
};

enum CalculationIds {
    kCalculationDialog = 30020,
    kCalcModeGroup = 30021,
    kCalcAutomatic = 30022,
    kCalcManual = 30023,
    kCalcIteration = 30024,
    kCalcMaxIterations = 30025,
    kCalcMaxChange = 30026,
    kCalcNow = 30027,
};

enum NumberFormatIds {
    kNumberFormatDialog = 30030,
    kNumberFormatList = 30031,
    kNumberFormatCode = 30032,
    kNumberFormatSample = 30033,
};

enum FontIds {
    kFontDialog = 30040,
    kFontFace = 30041,
    kFontSize = 30042,
    kFontBold = 30043,
    kFontItalic = 30044,
    kFontUnderline = 30045,
    kFontStrikeOut = 30046,
    kFontColor = 30047,
    kFontOutline = 30048,
    kFontShadow = 30049,
};

enum AlignmentIds {
    kAlignmentDialog = 30050,
    kAlignHorizontalGroup = 30051,
    kAlignGeneral = 30052,
    kAlignLeft = 30053,
    kAlignCenter = 30054,
    kAlignRight = 30055,
    kAlignFill = 30056,
    kAlignVerticalGroup = 30057,
    kAlignTop = 30058,
    kAlignMiddle = 30059,
    kAlignBottom = 30060,
    kAlignWrap = 30061,
};

enum BorderIds {
    kBorderDialog = 30070,
    kBorderOutline = 30071,  // drop lists of line styles: None, Thin ... Hair
    kBorderInnerHorizontal = 30072,
    kBorderInnerVertical = 30073,
    kBorderOutlineColor = 30074,  // drop lists of the sheet's colours
    kBorderInnerColor = 30075,
    kBorderShade = 30076,
};

enum PatternIds {
    kPatternDialog = 30080,
    kPatternColor = 30081,  // "None", then the sheet's colours
    kPatternShade = 30082,
};

enum ProtectionIds { kProtectionDialog = 30090, kProtectLocked = 30091, kProtectHidden = 30092 };

enum PaletteIds {
    kPaletteDialog = 30100,
    kPaletteList = 30101,
    kPaletteRed = 30102,
    kPaletteGreen = 30103,
    kPaletteBlue = 30104,
    kPaletteSet = 30105,      // applies the three edits to the chosen colour
    kPaletteDefault = 30106,  // the default colours back
};

enum RowHeightIds { kRowHeightDialog = 30110, kRowHeightPoints = 30111, kRowHeightDefault = 30112 };

enum ColWidthIds { kColWidthDialog = 30120, kColWidthChars = 30121, kColWidthBestFit = 30122 };

enum PageSetupIds {
    kPageSetupDialog = 30130,
    kPagePaper = 30131,
    kPageOrientationGroup = 30132,
    kPagePortrait = 30133,
    kPageLandscape = 30134,
    kPageMarginLeft = 30135,  // margins in inches
    kPageMarginRight = 30136,
    kPageMarginTop = 30137,
    kPageMarginBottom = 30138,
    kPageHeader = 30139,
    kPageFooter = 30140,
    kPageScale = 30141,    // percent
    kPageFitWide = 30142,  // pages across, 0 = no fitting
    kPageFitTall = 30143,
    kPageCenterHorizontally = 30144,
    kPageCenterVertically = 30145,
    kPageGridlines = 30146,
    kPageHeadings = 30147,
    kPageOrderGroup = 30148,
    kPageDownThenOver = 30149,
    kPageOverThenDown = 30150,
};

}  // namespace engine::dialogs
