// Every control of each edition's main window, written down once more from
// the window's design (the thermocouple edition's, and what each other
// edition changes of it), against the window the program builds: class,
// container, place, text, entries, tooltip, font, visibility and the enabled
// state after the load. Also what Qt lists do on their own, and whether
// every caption and value can be read at its size.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "apps/editions/editions.h"
#include "listed_editions.h"
#include "support/window_harness.h"

// Readable failures: places and texts as text, not as bytes.
static void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
// gtest finds PrintTo by argument-dependent lookup, and QString lives in the global namespace, so
// this overload has to stay there too; inside console the lookup would miss it.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace console {
namespace {

using testing::shownText;
using testing::WindowHarness;

// The kind settles more than the class: List and EditList are both QComboBox and differ in whether
// text can be typed, and Label is the one kind expected in bold. Unscoped, so the rows below can
// use the bare names.
enum Kind { Label, Group, Button, Box, Monitor, List, EditList };

// Also the default of Row::points. A row that needs a tooltip, entries or a flag after it has to
// spell the size out, since the fields are filled by position.
constexpr double W = 14.25;  // the window's own font

// An aggregate filled by position: moving a field shifts the meaning of the rows below, and what a
// row leaves off at its end takes the default given here.
struct Row {
    const char* name;
    Kind kind;
    const char* in;                // container
    // Relative to the container, not to the window, as QWidget::geometry() is; pixels() converts
    // them.
    int left, top, width, height;  // twips
    // For a list without a chosen entry this is what it still shows: nothing for "bt", the prompt
    // kPick for the type lists.
    const char* text = "";         // caption, box text, or the list's shown text
    double points = W;
    const char* tip = "";
    // Compared in order, duplicates included. For the type lists it also serves as their mark:
    // designedFor looks for kTypes here.
    QStringList entries = {};
    // Visibility as seen from the window, so a control inside a hidden group counts as hidden even
    // if nobody hid the control itself.
    bool visible = true;
    bool enabled = true;
};

const QStringList kPcBauds{"300",   "600",   "1200",  "2400",  "4800",  "9600",
                           "19200", "38400", "43000", "56000", "57600", "115200"};
// Lines up with kPcBauds index by index: the two unsupported rates keep their places, so index 2
// is 1200 and index 5 is 9600 in both lists.
const QStringList kModuleBauds{"不支持", "不支持", "1200",  "2400",  "4800",  "9600",
                               "19200",  "38400",  "43000", "56000", "57600", "115200"};
// Only the eight Array_type lists may carry exactly these entries; designedFor swaps the entries
// of every row that equals this list.
const QStringList kTypes{"K", "J", "R", "S", "T", "E", "B", "N"};
constexpr const char* kOffTip = "设置范围为(-12.8~12.7)";
constexpr const char* kPick = "请选择";

// One row per control, containers first; COM1 is the one port that opens.
const std::vector<Row>& designed() {
    // Built on the first call and shared by all later ones. Editions differ by changes laid over
    // copies of these rows, so a correction made here reaches each edition that does not override
    // the value.
    static const std::vector<Row> rows{
        {"Label5", Label, "frmMain", 225, 120, 9840, 615, "tq8t_console", 27.75},
        {"Frame1", Group, "frmMain", 240, 840, 3810, 1095, "通迅口", 9},
        {"Frame15", Group, "frmMain", 6120, 960, 975, 810, "站地址", 10.5},
        {"Command4", Button, "frmMain", 4200, 960, 855, 495, "停止", W, "", {}, false},
        {"Command59", Button, "frmMain", 8760, 1080, 1335, 615, "重启模块"},
        {"Command61", Button, "frmMain", 7320, 1200, 1335, 495, "复位通信参数", 9,
         "在模块上电2秒内发送指令可进行波特率，校验，停止位，站地址复位成9600，8 N 1 1"},
        {"Command5", Button, "frmMain", 4680, 1515, 615, 375, "Command5", W, "", {}, false},
        {"Frame4", Group, "frmMain", 6480, 1980, 3630, 4545, "传感器类型设置", 10.5},
        {"Frame3", Group, "frmMain", 225, 2025, 2895, 4500, "实时温度(℃)", 10.5},
        {"Frame2", Group, "frmMain", 3240, 2025, 3135, 4500, "偏移值设置", 10.5, "(-12.8-12.7)"},
        {"Frame5", Group, "frmMain", 225, 6615, 2910, 855, "站地址设置", 10.5},
        {"Frame7", Group, "frmMain", 3240, 6615, 3135, 855, "波特率", 10.5},
        {"Frame6", Group, "frmMain", 6435, 6615, 3375, 855, "模块温度", 10.5},
        {"Frame11", Group, "frmMain", 240, 7560, 2895, 810, "ID", 10.5},
        {"Frame24", Group, "frmMain", 3240, 7560, 3135, 855, "停止位", 10.5},
        {"Frame23", Group, "frmMain", 6480, 7560, 3375, 795, "校验", 10.5},
        {"Command23", Button, "frmMain", 8880, 8400, 825, 330, "CLR"},
        {"txtMonitor", Monitor, "frmMain", 225, 8520, 9810, 1605,
         "本软件不支持43000波特率\r\n自动查找功能只能接一个设备\r\n8种热电偶类型可选择，\r\n"
         "正负温测量，温度精确到一位小数点\r\n",
         9},

        {"ComboPort", List, "Frame1", 120, 240, 975, 300, "COM1", 9, "", {"COM1"}},
        {"Combt", List, "Frame1", 1200, 240, 1215, 330, "300", 10.5, "不支持43000", kPcBauds},
        {"StopBit",
         List,
         "Frame1",
         2520,
         240,
         1215,
         330,
         "1",
         10.5,
         "PC端停止位不支持1.5位",
         {"1", "2"}},
        {"Parity",
         List,
         "Frame1",
         2520,
         600,
         1215,
         330,
         "None",
         10.5,
         "校验",
         {"None", "Odd", "Even"}},
        // Disabled by the load: the port is closed.
        {"cmdClosePort", Button, "Frame1", 480, 600, 555, 345, "关闭", 9, "", {}, true, false},
        {"cmdOpenPort", Button, "Frame1", 1440, 585, 585, 345, "打开", 9},
        {"Command1",
         Button,
         "Frame1",
         4200,
         225,
         1335,
         735,
         "自动查找",
         W,
         "请先关闭串口",
         {},
         false},

        {"Slaveaddr", Box, "Frame15", 105, 315, 735, 375, "0", W,
         "需要配置的设备的站地址，广播请用0"},

        {"CH1", Box, "Frame3", 120, 315, 975, 375},
        {"Command8", Button, "Frame3", 1215, 315, 1335, 375, "读取CH1"},
        {"CH2", Box, "Frame3", 105, 765, 975, 375},
        {"Command9", Button, "Frame3", 1215, 765, 1335, 375, "读取CH2"},
        {"CH3", Box, "Frame3", 105, 1215, 975, 375},
        {"Command10", Button, "Frame3", 1215, 1215, 1335, 375, "读取CH3"},
        {"CH4", Box, "Frame3", 105, 1665, 975, 375},
        {"Command11", Button, "Frame3", 1215, 1680, 1335, 375, "读取CH4"},
        {"CH5", Box, "Frame3", 105, 2115, 975, 375},
        {"Command31", Button, "Frame3", 1200, 2115, 1335, 375, "读取CH5"},
        {"CH6", Box, "Frame3", 90, 2565, 975, 375},
        {"Command30", Button, "Frame3", 1200, 2565, 1335, 375, "读取CH6"},
        {"CH7", Box, "Frame3", 90, 3015, 975, 375},
        {"Command29", Button, "Frame3", 1200, 3015, 1335, 375, "读取CH7"},
        {"CH8", Box, "Frame3", 90, 3465, 975, 375},
        {"Command28", Button, "Frame3", 1200, 3480, 1335, 375, "读取CH8"},
        {"Command12", Button, "Frame3", 405, 3960, 1665, 375, "读取所有", 10.5},

        {"Command3", Button, "Frame2", 120, 360, 855, 375, "设置"},
        {"just1", Box, "Frame2", 1080, 360, 855, 375, "0", W, kOffTip},
        {"Command2", Button, "Frame2", 2160, 360, 855, 375, "读取"},
        {"Command13", Button, "Frame2", 135, 810, 855, 375, "设置"},
        {"just2", Box, "Frame2", 1095, 810, 855, 375, "0", W, kOffTip},
        {"Command14", Button, "Frame2", 2175, 810, 855, 375, "读取"},
        {"Command15", Button, "Frame2", 135, 1260, 855, 375, "设置"},
        {"just3", Box, "Frame2", 1095, 1260, 855, 375, "0", W, kOffTip},
        {"Command16", Button, "Frame2", 2175, 1260, 855, 375, "读取"},
        {"Command17", Button, "Frame2", 135, 1710, 855, 375, "设置"},
        {"just4", Box, "Frame2", 1095, 1710, 855, 375, "0", W, kOffTip},
        {"Command18", Button, "Frame2", 2175, 1710, 855, 375, "读取"},
        {"Command38", Button, "Frame2", 120, 2160, 855, 375, "设置"},
        {"just5", Box, "Frame2", 1080, 2160, 855, 375, "0", W, kOffTip},
        {"Command39", Button, "Frame2", 2160, 2160, 855, 375, "读取"},
        {"Command37", Button, "Frame2", 135, 2610, 855, 375, "设置"},
        {"just6", Box, "Frame2", 1095, 2610, 855, 375, "0", W, kOffTip},
        {"Command36", Button, "Frame2", 2175, 2610, 855, 375, "读取"},
        {"Command35", Button, "Frame2", 135, 3060, 855, 375, "设置"},
        {"just7", Box, "Frame2", 1095, 3060, 855, 375, "0", W, kOffTip},
        {"Command34", Button, "Frame2", 2175, 3060, 855, 375, "读取"},
        {"Command33", Button, "Frame2", 135, 3510, 855, 375, "设置"},
        {"just8", Box, "Frame2", 1095, 3510, 855, 375, "0", W, kOffTip},
        {"Command32", Button, "Frame2", 2175, 3510, 855, 375, "读取"},
        {"Command19", Button, "Frame2", 135, 3960, 1350, 375, "设置所有", 10.5},
        {"Command22", Button, "Frame2", 1620, 3960, 1395, 375, "读取所有", 10.5},
        {"Command24", Button, "Frame2", 2340, 0, 780, 330, "Reset", 9},

        {"Command26", Button, "Frame4", 135, 360, 735, 375, "设置"},
        {"Array_type_CH1", EditList, "Frame4", 990, 360, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command27", Button, "Frame4", 2295, 360, 1230, 375, "读取CH1"},
        {"Command41", Button, "Frame4", 135, 855, 735, 375, "设置"},
        {"Array_type_CH2", EditList, "Frame4", 975, 855, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command40", Button, "Frame4", 2295, 855, 1230, 375, "读取CH2"},
        {"Command43", Button, "Frame4", 135, 1305, 735, 375, "设置"},
        {"Array_type_CH3", EditList, "Frame4", 990, 1305, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command42", Button, "Frame4", 2295, 1305, 1230, 375, "读取CH3"},
        {"Command45", Button, "Frame4", 135, 1755, 735, 375, "设置"},
        {"Array_type_CH4", EditList, "Frame4", 990, 1755, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command44", Button, "Frame4", 2295, 1755, 1230, 375, "读取CH4"},
        {"Command47", Button, "Frame4", 135, 2205, 735, 375, "设置"},
        {"Array_type_CH5", EditList, "Frame4", 990, 2205, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command46", Button, "Frame4", 2295, 2205, 1230, 375, "读取CH5"},
        {"Command49", Button, "Frame4", 135, 2655, 735, 375, "设置"},
        {"Array_type_CH6", EditList, "Frame4", 990, 2655, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command48", Button, "Frame4", 2295, 2655, 1230, 375, "读取CH6"},
        {"Command51", Button, "Frame4", 135, 3105, 735, 375, "设置"},
        {"Array_type_CH7", EditList, "Frame4", 990, 3105, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command50", Button, "Frame4", 2295, 3105, 1230, 375, "读取CH7"},
        {"Command53", Button, "Frame4", 135, 3555, 735, 375, "设置"},
        {"Array_type_CH8", EditList, "Frame4", 990, 3555, 1215, 330, kPick, 10.5, "", kTypes},
        {"Command52", Button, "Frame4", 2295, 3555, 1230, 375, "读取CH8"},
        {"Command55", Button, "Frame4", 360, 4050, 1350, 375, "设置所有", 10.5},
        {"Command54", Button, "Frame4", 1845, 4050, 1395, 375, "读取所有", 10.5},
        {"Command56", Button, "Frame4", 2835, 0, 780, 330, "Reset", 9},

        {"Command21", Button, "Frame5", 75, 360, 855, 375, "设置"},
        {"fhGPRSaddr", Box, "Frame5", 1035, 360, 855, 375},
        {"Command20", Button, "Frame5", 1935, 360, 855, 375, "读取"},

        {"Command6", Button, "Frame7", 120, 360, 735, 375, "设置"},
        {"bt", List, "Frame7", 960, 360, 1215, 330, "", 10.5, "不支持43000", kModuleBauds},
        {"Command7", Button, "Frame7", 2280, 360, 735, 375, "读取"},

        {"NtcTemp", Box, "Frame6", 240, 360, 2055, 375},
        {"Command25", Button, "Frame6", 2400, 360, 855, 375, "读取"},

        {"random_ID", Box, "Frame11", 105, 315, 1695, 375, "", W, "随机ID，会重复"},
        {"Command58", Button, "Frame11", 1920, 315, 855, 375, "读取"},

        {"Command64", Button, "Frame24", 120, 360, 735, 375, "设置"},
        {"usart_stop",
         List,
         "Frame24",
         960,
         360,
         1215,
         330,
         "",
         10.5,
         "PC端不支持1.5，可使用2.0停止位测试",
         {"1.0", "1.5", "2.0"}},
        {"Command65", Button, "Frame24", 2280, 360, 735, 375, "读取"},

        {"Command60", Button, "Frame23", 120, 240, 735, 375, "设置"},
        {"usart_PS", List, "Frame23", 960, 240, 1455, 330, "", 10.5, "", {"NONE", "ODD", "EVEN"}},
        {"Command57", Button, "Frame23", 2520, 240, 735, 375, "读取"},
    };
    return rows;
}

// What an edition changes of the thermocouple edition's design.
struct Place {
    // Matched against Row::name. A name that no row has changes nothing and raises no error, so a
    // misspelt one shows up as a geometry mismatch on the control it was meant for.
    const char* name;
    int left, top;
    // Both come after the position, so changing the height alone means repeating the width:
    // Frame23 restates 3375 to go from 795 to 855 high.
    int width = 0, height = 0;  // 0: the design's size
};

// Holds differences only. The title is not among them, because designedFor takes it from the
// edition's name.
struct EditionDesign {
    const char* edition;
    // The height has no field: the test expects 10395 twips, 693 pixels, of every edition. The
    // widths come to 685 pixels for 10275 and 691 for 10365.
    int windowWidth;  // twips
    bool rtd;         // PT100 and PT1000 lists, the module temperature hidden
    // When false the row is dropped rather than marked hidden, so a window that still had the
    // button would fail the check for unlisted controls.
    bool hasReset;    // Command61
    std::vector<Place> places;
};

const std::vector<EditionDesign>& editionDesigns() {
    // The first entry is the base design itself and so moves nothing. The other two repeat shared
    // moves in full, since an entry is laid over the base and not over its neighbour.
    static const std::vector<EditionDesign> designs{
        {"tq8t_console", 10275, false, true, {}},
        {"tq8r2_console",
         10365,
         true,
         true,
         {{"Frame15", 4200, 1080},
          {"Command59", 5400, 1200},
          {"Command61", 6840, 1320},
          {"Frame4", 6600, 1980},
          {"Frame6", 6600, 6600},
          {"Frame23", 6600, 7560, 3375, 855},
          {"Command23", 8760, 8520},
          {"txtMonitor", 225, 8640, 9690, 1605},
          {"Command4", 6120, 840},
          {"Command5", 6600, 1395}}},
        {"tq8r_console",
         10365,
         true,
         false,
         {{"Frame15", 7560, 960},
          {"Command59", 8760, 1080},
          {"Frame4", 6600, 1980},
          {"Frame6", 6600, 6600},
          {"Frame23", 6600, 7560, 3375, 855},
          {"Command23", 8730, 8610},
          {"txtMonitor", 225, 8520, 9690, 1605},
          {"Command4", 6120, 840},
          {"Command5", 6600, 1395}}},
    };
    return designs;
}

// The reference points into the static table and stays valid for the rest of the run, which lets
// designedFor keep pointers to the edition's name.
const EditionDesign& designOf(const std::string& edition) {
    for (const EditionDesign& design : editionDesigns()) {
        if (edition == design.edition) {
            return design;
        }
    }
    // Throwing makes an edition that is listed but not described here fail its tests, instead of
    // being measured against another edition's design.
    throw std::out_of_range("no design written down for " + edition);
}

// The edition's controls: the thermocouple design with the edition's changes.
std::vector<Row> designedFor(const std::string& edition) {
    const EditionDesign& design = designOf(edition);
    std::vector<Row> rows;
    // Row is taken by value on purpose: the changes below must not reach the shared table, which
    // the next edition's test starts from.
    for (Row row : designed()) {
        // The names are C strings; string_view compares their characters, where == on the pointers
        // would compare addresses.
        if (!design.hasReset && std::string_view(row.name) == "Command61") {
            continue;
        }
        if (std::string_view(row.name) == "Label5") {
            // Row keeps a bare pointer. This one is a string literal's, so it outlives both the
            // row and the returned vector.
            row.text = design.edition;
        }
        // For example, Frame15 in tq8r2_console goes from 6120, 960 to 4200, 1080 and keeps its
        // 975 by 810. Controls inside a moved group need no entry, as their places are relative to
        // it.
        for (const Place& place : design.places) {
            if (std::string_view(row.name) == place.name) {
                row.left = place.left;
                row.top = place.top;
                row.width = place.width != 0 ? place.width : row.width;
                row.height = place.height != 0 ? place.height : row.height;
            }
        }
        if (design.rtd) {
            // Recognised by content rather than by name, so all eight type lists change together.
            // Their shown text stays the prompt, as neither kind of edition opens with a type
            // chosen.
            if (row.entries == kTypes) {
                row.entries = {"PT100", "PT1000"};
            }
            // Covers the group and what stands in it, here NtcTemp and Command25: isVisibleTo()
            // reports the children of a hidden group as not visible, so their rows have to say the
            // same.
            if (std::string_view(row.in) == "Frame6" || std::string_view(row.name) == "Frame6") {
                row.visible = false;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Lists that open with no entry chosen.
const std::set<std::string> kUnchosen{"bt",
                                      "usart_stop",
                                      "usart_PS",
                                      "Array_type_CH1",
                                      "Array_type_CH2",
                                      "Array_type_CH3",
                                      "Array_type_CH4",
                                      "Array_type_CH5",
                                      "Array_type_CH6",
                                      "Array_type_CH7",
                                      "Array_type_CH8"};

// These are matched against the exact meta-object name, so a subclass with its own Q_OBJECT would
// fail the comparison although a cast to the base class would succeed.
const char* className(Kind kind) {
    // There is no default case, so the compiler can warn when a Kind is added without a class name
    // here.
    switch (kind) {
        case Label:
            return "QLabel";
        case Group:
            return "QGroupBox";
        case Button:
            return "QPushButton";
        case Box:
            return "QLineEdit";
        case Monitor:
            return "QPlainTextEdit";
        case List:
        case EditList:
            return "QComboBox";
    }
    return "";
}

// Fifteen twips make a pixel at 96 dpi (1440 twips to the inch). Command8 at 1215, 315 with 1335
// by 375 becomes 81, 21 with 89 by 25. The division is on integers and would drop a remainder.
QRect pixels(const Row& row) {
    return QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
}

// The monitor's text is read through the window, with its CR LF line ends.
QString textShownBy(frmMain& window, QWidget* widget) {
    if (qobject_cast<QPlainTextEdit*>(widget) != nullptr) {
        return QString::fromStdString(window.monitor().text());
    }
    return shownText(widget);
}

// The parameter is an edition's name. Each test gets a freshly loaded window, so text typed by one
// test is not seen by the next.
class EveryControlTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // Has to come before the window opens: the load looks for ports that open and fills
        // ComboPort with them, and the design expects COM1 alone.
        h.pcomm.openOnly({1});
        window = h.open(apps::profileNamed(GetParam()));
        // As the user meets it: shown, polished by its style, focus given.
        window->show();
        // Lets Qt deliver the events that show() has queued, so that sizes, fonts and style are
        // settled before a test reads them.
        QCoreApplication::processEvents();
    }

    // Declared before the window and therefore destroyed after it, so what the window was opened
    // with is still there while it closes down.
    WindowHarness h;
    std::unique_ptr<frmMain> window;
};

// Compares in both directions: first each designed row is looked up in the window, then each
// control standing in the window or a group box is looked up among the rows.
TEST_P(EveryControlTest, EveryControlAsDesigned) {
    EXPECT_EQ(window->size(), QSize(designOf(GetParam()).windowWidth / 15, 10395 / 15));
    std::set<QString> listed;
    for (const Row& row : designedFor(GetParam())) {
        SCOPED_TRACE(row.name);
        listed.insert(QString::fromUtf8(row.name));
        const auto found = window->findChildren<QWidget*>(QString::fromUtf8(row.name));
        // The search goes through all levels, so a second control of the same name is noticed
        // wherever it stands. It is an ASSERT because found[0] is read next; a failure here ends
        // the test with the later rows unchecked.
        ASSERT_EQ(found.size(), 1) << "one control of this name";
        QWidget* w = found[0];
        EXPECT_STREQ(w->metaObject()->className(), className(row.kind));
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromUtf8(row.in));
        EXPECT_EQ(w->geometry(), pixels(row));
        EXPECT_EQ(textShownBy(*window, w), QString::fromUtf8(row.text));
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(row.tip));
        // pointSizeF() returns -1 for a font whose size was set in pixels, so this also requires
        // that the size was given in points.
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), row.points);
        EXPECT_EQ(w->font().bold(), row.kind == Label);
        EXPECT_EQ(w->font().families().value(0), QStringLiteral("宋体"));
        // Asked relative to the window, so the answer depends on the hidden flags from the control
        // up to it and not on whether the window itself is on screen.
        EXPECT_EQ(w->isVisibleTo(window.get()), row.visible);
        EXPECT_EQ(w->isEnabled(), row.enabled);

        if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i) {
                entries << list->itemText(i);
            }
            EXPECT_EQ(entries, row.entries);
            EXPECT_EQ(list->isEditable(), row.kind == EditList);
            // Compares two booleans, so it fails both ways: a list in kUnchosen that opens with an
            // entry, and one outside it, such as Combt, that opens with none. A prompt in an
            // editable list does not count as a choice.
            EXPECT_EQ(list->currentIndex() == -1, kUnchosen.count(row.name) == 1);
        }
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(box->alignment(), Qt::AlignCenter);
        }
    }

    auto* title = window->control<QLabel>("Label5");
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    auto* monitor = window->control<QPlainTextEdit>("txtMonitor");
    EXPECT_EQ(monitor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Tests for the absence of the centre and right bits rather than for AlignLeft, so an
    // alignment with no horizontal flag set passes too.
    EXPECT_FALSE(monitor->document()->defaultTextOption().alignment() &
                 (Qt::AlignHCenter | Qt::AlignRight));

    // Nothing on the window or in its group boxes that the design lacks.
    std::vector<QWidget*> containers{window.get()};
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        containers.push_back(group);
    }
    for (QWidget* container : containers) {
        // Direct children only, which leaves out the parts Qt builds inside its own widgets, such
        // as a combo box's line edit or the monitor's scroll bars. A widget without a name fails
        // as well, since no row has an empty one.
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(listed.count(child->objectName()), 1u)
                << "unlisted " << child->metaObject()->className() << " \""
                << child->objectName().toStdString() << "\" in "
                << container->objectName().toStdString();
        }
    }
}

TEST_P(EveryControlTest, TimersAsDesignedAfterTheLoad) {
    // The serial-port object took timerPCComm over at the load: 50 ms, off
    // until a port opens.
    struct Timer {
        const char* name;
        bool enabled;
        int interval;
    };
    // The intervals are checked although the timers are off: a later start without a new interval
    // would run at these values.
    for (const Timer t : {Timer{"timerPCComm", false, 50}, Timer{"Timer1", false, 300},
                          Timer{"Timer2", false, 300}}) {
        SCOPED_TRACE(t.name);
        const GuardedTimer* timer = window->timer(t.name);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->enabled(), t.enabled);
        EXPECT_EQ(timer->interval(), t.interval);
    }
    // Any other name is no timer of this window.
    EXPECT_EQ(window->timer("Timer3"), nullptr);
}

TEST_P(EveryControlTest, TypedTypeTextNeverBecomesAnEntry) {
    // Read from the window before anything is typed, so the test fits both the eight thermocouple
    // types and the two PT entries.
    const QStringList types = WindowHarness::entries(*window, "Array_type_CH1");
    for (const char* name : {"Array_type_CH1", "Array_type_CH8"}) {
        SCOPED_TRACE(name);
        QComboBox& list = WindowHarness::list(*window, name);
        // With QComboBox's default policy, InsertAtBottom, Enter would append the typed text to
        // the entries.
        EXPECT_EQ(list.insertPolicy(), QComboBox::NoInsert);
        // Removes the prompt first; the text checked at the end would otherwise contain it as well
        // as "Q7".
        list.lineEdit()->clear();
        // Typed, then Enter; the signal stands for the key, whose synthetic
        // input device would outlive the test application.
        list.lineEdit()->insert(QStringLiteral("Q7"));
        emit list.lineEdit()->returnPressed();
        EXPECT_EQ(WindowHarness::entries(*window, name), types);
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_EQ(list.currentText(), QStringLiteral("Q7"));
    }
}

// The room a control gives its text, inside its frame and the style's
// margins, in pixels.
QSize textRoom(QWidget* w) {
    // The style is asked for the rectangles, so the result holds for the style the tests run under
    // and changes with it.
    QStyle* style = w->style();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // The label is centred in this rectangle; Fusion's 80-pixel minimum
        // width hint is no need of the text.
        QStyleOptionButton opt;
        // Copies the widget's rectangle, state and font metrics into the option. The style
        // calculates from these, and the fields special to a control still have to be set by hand
        // after it.
        opt.initFrom(button);
        opt.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &opt, button).size();
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        // The style insets the contents by this width. Left at its default of 0 the room would
        // come out too large, and a clipped value could pass.
        opt.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
        const QRect r = style->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                            .marginsRemoved(box->textMargins());
        return {r.width() - 4, r.height()};  // the line edit keeps 2 pixels each side
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        // Takes the list's real setting, as the type lists can be typed into and the others
        // cannot, and a style may give the two different edit fields.
        opt.editable = list->isEditable();
        opt.frame = list->hasFrame();
        const QRect r =
            style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
        return {r.width() - 4, r.height()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The title may run to the box's right edge.
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
        // Measured from where the title starts to the box's edge. The label rectangle's own width
        // would prove nothing, because the style sizes it to the title.
        return {group->width() - label.x(), label.height()};
    }
    // What is left is the title label, the one kind among those measured that has no branch above.
    return w->contentsRect().size();
}

TEST_P(EveryControlTest, EveryCaptionAndValueCanBeRead) {
    // What each control shows: its caption or entries, and for the value
    // boxes the widest values the module gives them.
    std::map<std::string, QStringList> shown;
    for (const Row& row : designedFor(GetParam())) {
        // Hidden controls need no room, and the monitor can scroll.
        if (!row.visible || row.kind == Monitor) {
            continue;
        }
        QStringList texts = row.entries;
        // Adds the shown text to the entries. For a list with a chosen entry that measures one
        // text twice, which does no harm; for the type lists it adds the prompt, which is no
        // entry.
        if (*row.text != 0) {
            texts << QString::fromUtf8(row.text);
        }
        shown[row.name] = texts;
    }
    for (const char* ch : {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8"}) {
        // Assigned, not appended: the designed text of these boxes is blank and would test
        // nothing.
        shown[ch] = {"-269.9", "1819.9", " 错误"};
    }
    for (const char* offset :
         {"just1", "just2", "just3", "just4", "just5", "just6", "just7", "just8"}) {
        shown[offset] = {"-12.8", "12.7"};
    }
    // Appended, so the entries collected above are still measured. The test window lists only
    // COM1, while a real port number may have three digits.
    shown["ComboPort"] << "COM100";
    shown["Slaveaddr"] << "247";
    shown["fhGPRSaddr"] = {"65535"};
    // The condition keeps the hidden box out: indexing the map would create the entry that the
    // loop above skipped for the editions without this group.
    if (window->control("NtcTemp")->isVisibleTo(window.get())) {
        shown["NtcTemp"] = {"-40.5", "125.5"};
    }
    shown["random_ID"] = {"65535"};

    for (const auto& [name, texts] : shown) {
        QWidget* w = window->control(name);
        ASSERT_NE(w, nullptr) << name;
        const QSize room = textRoom(w);
        // Taken from the control's own font, because sizes in the table run from 9 to 27.75
        // points.
        const QFontMetrics metrics(w->font());
        for (const QString& text : texts) {
            // The advance is the distance to where a next character would start, so it includes
            // the space around the glyphs and not only their ink.
            const int width = metrics.horizontalAdvance(text);
            // Only the inked height counts. A full line height includes room above and below the
            // glyphs and could reject a low control, such as the 20-pixel ComboPort, whose text is
            // still readable.
            const int height = metrics.tightBoundingRect(text).height();
            // EXPECT rather than ASSERT, so that one run reports every text that does not fit.
            EXPECT_LE(width, room.width()) << name << " \"" << text.toStdString() << "\"";
            EXPECT_LE(height, room.height()) << name << " \"" << text.toStdString() << "\"";
        }
    }
}

// Runs the four tests above once per listed edition. A newly listed one also needs an entry in
// editionDesigns(), or the two tests that read the design fail on the exception from designOf.
INSTANTIATE_TEST_SUITE_P(Editions, EveryControlTest,
                         ::testing::ValuesIn(tq8test::listedEditionNames()),
                         tq8test::EditionTestName());

}  // namespace
}  // namespace console
