#pragma once

// The program's command numbers, one name each: CM_ and the words of the
// command's handler (CmFileSaveAs is CM_FILE_SAVE_AS). The numbers are
// those of menu 100, the accelerators, the tool bar, the string table (a
// command's hint has its number, a popup's the number one below its first
// command) and the help topics of VELMmain.hlp; they never change. Exit is
// the platform's own platform::CM_EXIT (24310).

// File
inline constexpr int CM_FILE_NEW_YEAR = 3700;
inline constexpr int CM_FILE_OPEN_ACCOUNT = 3702;
inline constexpr int CM_FILE_NEW = 24331;
inline constexpr int CM_FILE_OPEN = 24332;
inline constexpr int CM_FILE_SAVE_SS = 24333;
inline constexpr int CM_FILE_SAVE_AS = 24334;
inline constexpr int CM_BREAK_BOTH = 220;
inline constexpr int CM_BREAK_COL = 225;
inline constexpr int CM_BREAK_ROW = 230;
inline constexpr int CM_BREAK_ADD = 235;
inline constexpr int CM_BREAK_REMOVE = 240;
inline constexpr int CM_BREAK_FIND = 245;
inline constexpr int CM_BREAK_CLEAR_ALL = 250;
inline constexpr int CM_FILE_BREAK_MAN = 202;
inline constexpr int CM_FILE_PAGE_SETUP = 200;
inline constexpr int CM_FILE_PRINT_SS = 205;
inline constexpr int CM_FILE_PRINT_SETUP = 210;
inline constexpr int CM_FILE_PRINT_AREA = 215;
inline constexpr int CM_FILE_PRINT_ALL_MONTHS = 3704;
inline constexpr int CM_FILE_PRINT_ODD_MONTHS = 3706;
inline constexpr int CM_FILE_PRINT_EVEN_MONTHS = 3708;
inline constexpr int CM_PRINT_VELM_STATEMENTS = 3710;
inline constexpr int CM_FILE_IMPORT_TRANSACTIONS = 3712;
inline constexpr int CM_FILE_EXPORT_TAX_SCHEDULE = 3794;
inline constexpr int CM_FILE_ONE = 255;
inline constexpr int CM_FILE_TWO = 260;
inline constexpr int CM_FILE_THREE = 265;
inline constexpr int CM_FILE_FOUR = 270;
inline constexpr int CM_FILE_FIVE = 275;

// Edit
inline constexpr int CM_EDIT_UNDO = 24321;
inline constexpr int CM_EDIT_REDO = 24340;
inline constexpr int CM_FILE_RESTORE_BACKUP = 24341;
inline constexpr int CM_EDIT_NOTES = 300;
inline constexpr int CM_EDIT_CUT = 24322;
inline constexpr int CM_EDIT_COPY = 24323;
inline constexpr int CM_EDIT_PASTE = 24324;
inline constexpr int CM_INSERT_MULT_ROWS = 316;
inline constexpr int CM_EDIT_INSERT_ROW = 312;
inline constexpr int CM_EDIT_INSERT_COL = 314;
inline constexpr int CM_INSERT_MULT_COLS = 310;
inline constexpr int CM_EDIT_REMOVE_ROW = 320;
inline constexpr int CM_EDIT_REMOVE_COL = 322;
inline constexpr int CM_EDIT_FILL_DOWN = 330;
inline constexpr int CM_EDIT_FILL_RIGHT = 332;
inline constexpr int CM_EDIT_FILL_SELECTION = 334;
inline constexpr int CM_SELECT_ALL = 340;
inline constexpr int CM_EDIT_CLEAR = 24326;

// Seek
inline constexpr int CM_SEEK_FIND = 24351;
inline constexpr int CM_SEEK_REPLACE = 24352;
inline constexpr int CM_SEEK_FIND_NEXT = 24353;
inline constexpr int CM_SEEK_GOTO = 350;
inline constexpr int CM_SEEK_SORT = 355;

// Format
inline constexpr int CM_FORMAT_DEFAULT = 400;
inline constexpr int CM_FORMAT_CUSTOM = 445;
inline constexpr int CM_FORMAT_CURRENCY_ZERO = 405;
inline constexpr int CM_FORMAT_CURRENCY_TWO = 410;
inline constexpr int CM_FORMAT_FIXED_ZERO = 415;
inline constexpr int CM_FORMAT_FIXED_TWO = 416;
inline constexpr int CM_FORMAT_PERCENT = 420;
inline constexpr int CM_FORMAT_FRACTION = 425;
inline constexpr int CM_FORMAT_SCIENTIFIC = 430;
inline constexpr int CM_FORMAT_MDYY = 435;
inline constexpr int CM_FORMAT_12_HOUR = 440;

// Style
inline constexpr int CM_STYLE_FONT = 500;
inline constexpr int CM_STYLE_ALIGN = 505;
inline constexpr int CM_STYLE_BORDER = 510;
inline constexpr int CM_STYLE_PROTECTION = 515;
inline constexpr int CM_STYLE_LOCK_ENABLE = 516;
inline constexpr int CM_STYLE_PATTERN = 520;
inline constexpr int CM_STYLE_COLOR = 525;
inline constexpr int CM_STYLE_ROW = 530;
inline constexpr int CM_STYLE_COL = 535;

// View
inline constexpr int CM_VIEW_FOCUS = 550;
inline constexpr int CM_VIEW_FORMULAS = 560;
inline constexpr int CM_VIEW_GRID_LINES = 565;
inline constexpr int CM_VIEW_ZERO_VALUES = 570;
inline constexpr int CM_VIEW_ROW_HEADINGS = 575;
inline constexpr int CM_VIEW_COL_HEADINGS = 580;
inline constexpr int CM_VIEW_HORZ_SCROLL = 585;
inline constexpr int CM_VIEW_VERT_SCROLL = 590;

// Tools
inline constexpr int CM_TOOLS_RECALCULATE = 600;
inline constexpr int CM_TOOLS_CALCULATION = 605;
inline constexpr int CM_TOOLS_CHECK_ENTRIES = 3752;
inline constexpr int CM_TOOLS_BUSINESS_USE = 3756;
inline constexpr int CM_TOOLS_OPEN_BUSINESS_USE = 3758;
inline constexpr int CM_TOOLS_YEAR_STATEMENT = 3760;
inline constexpr int CM_TOOLS_OPEN_YEAR = 3762;
inline constexpr int CM_TOOLS_PERIODIC_STATEMENT = 3764;
inline constexpr int CM_TOOLS_OPEN_LAST_PERIOD = 3766;
inline constexpr int CM_TOOLS_BALANCE_STATEMENT = 3768;
inline constexpr int CM_TOOLS_OPEN_BALANCE = 3770;
inline constexpr int CM_TOOLS_GROUP_MISC = 3774;
inline constexpr int CM_TOOLS_OPEN_GROUP_MISC = 3772;
inline constexpr int CM_TOOLS_TAX_SCHEDULE = 3790;
inline constexpr int CM_TOOLS_OPEN_TAX_SCHEDULE = 3792;
inline constexpr int CM_TOOLS_ASSET_REGISTER = 4101;
inline constexpr int CM_TOOLS_OPEN_ASSET_REGISTER = 4102;
inline constexpr int CM_TOOLS_CHANGE_ASSET = 4103;
inline constexpr int CM_TOOLS_OPEN_MILEAGE = 4111;
inline constexpr int CM_TOOLS_MILEAGE_SUMMARY = 4112;
inline constexpr int CM_TOOLS_STANDARD_MILEAGE = 4113;
inline constexpr int CM_TOOLS_FORCE_NUMBERS = 610;
inline constexpr int CM_TOOLS_TITLES = 615;
inline constexpr int CM_TOOLS_DAY_TO_DATE = 3750;
inline constexpr int CM_LOOK_UP_CODE = 3754;
inline constexpr int CM_TOOLS_CHART = 620;
inline constexpr int CM_TOOLS_FIND_ZOLTO = 625;

// Month
inline constexpr int CM_MONTH_JAN = 3800;
inline constexpr int CM_MONTH_FEB = 3802;
inline constexpr int CM_MONTH_MAR = 3804;
inline constexpr int CM_MONTH_APR = 3806;
inline constexpr int CM_MONTH_MAY = 3808;
inline constexpr int CM_MONTH_JUN = 3810;
inline constexpr int CM_MONTH_JUL = 3812;
inline constexpr int CM_MONTH_AUG = 3814;
inline constexpr int CM_MONTH_SEP = 3816;
inline constexpr int CM_MONTH_OCT = 3818;
inline constexpr int CM_MONTH_NOV = 3820;
inline constexpr int CM_MONTH_DEC = 3822;

// Asset
inline constexpr int CM_ASSET_3YR = 3850;
inline constexpr int CM_ASSET_5YR = 3852;
inline constexpr int CM_ASSET_7YR = 3854;
inline constexpr int CM_ASSET_10YR = 3856;
inline constexpr int CM_ASSET_15YR = 3858;
inline constexpr int CM_ASSET_20YR = 3860;
inline constexpr int CM_ASSET_REAL_28YR = 3862;
inline constexpr int CM_ASSET_REAL_32YR = 3864;
inline constexpr int CM_ASSET_REAL_39YR = 3866;
inline constexpr int CM_ASSET_50YR = 3868;
inline constexpr int CM_ASSET_LIST = 3870;
inline constexpr int CM_ASSET_MISC = 3872;

// Expense
inline constexpr int CM_EXPENSE_AD = 3920;
inline constexpr int CM_EXPENSE_BAD_DEPT = 3922;
inline constexpr int CM_EXPENSE_INS_V = 3924;
inline constexpr int CM_EXPENSE_REPAIRS_V = 3926;
inline constexpr int CM_EXPENSE_TAXES_V = 3928;
inline constexpr int CM_EXPENSE_CARTRUCK = 3930;
inline constexpr int CM_EXPENSE_FEE = 3932;
inline constexpr int CM_EXPENSE_DEPLETION = 3934;
inline constexpr int CM_EXPENSE_DEPRECIATION = 3936;
inline constexpr int CM_EXPENSE_EBP = 3938;
inline constexpr int CM_EXPENSE_INS_F = 3940;
inline constexpr int CM_EXPENSE_INS_O = 3942;
inline constexpr int CM_EXPENSE_INT_M = 3944;
inline constexpr int CM_EXPENSE_INT_F = 3946;
inline constexpr int CM_EXPENSE_INT_O = 3948;
inline constexpr int CM_EXPENSE_LEGAL = 3950;
inline constexpr int CM_EXPENSE_OFFICE = 3952;
inline constexpr int CM_EXPENSE_PLAN = 3954;
inline constexpr int CM_EXPENSE_RENT_M = 3956;
inline constexpr int CM_EXPENSE_RENT_F = 3958;
inline constexpr int CM_EXPENSE_RENT_O = 3960;
inline constexpr int CM_EXPENSE_REPAIRS_F = 3962;
inline constexpr int CM_EXPENSE_REPAIRS_O = 3964;
inline constexpr int CM_EXPENSE_SUPPLIES = 3966;
inline constexpr int CM_EXPENSE_TAXES_F = 3968;
inline constexpr int CM_EXPENSE_TAXES_O = 3970;
inline constexpr int CM_EXPENSE_TRAVEL_O = 3974;
inline constexpr int CM_EXPENSE_MEALS = 3976;
inline constexpr int CM_EXPENSE_TELE = 3978;
inline constexpr int CM_EXPENSE_UTILITIES = 3980;
inline constexpr int CM_EXPENSE_WAGE = 3982;
inline constexpr int CM_EXPENSE_MISC = 3984;

// Help
inline constexpr int CM_HELP_CONTENTS = 2001;
inline constexpr int CM_HELP_FORMULAS = 640;
inline constexpr int CM_HELP_USING = 2002;
inline constexpr int CM_HELP_ABOUT = 2009;
