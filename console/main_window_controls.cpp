#include "console/main_window_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <map>

#include "console/edition_profile.h"
#include "console/monitor_log.h"
#include "console/window_metrics.h"

namespace console {

namespace {

using K = ControlKind;
using F = ControlFont;

const std::vector<std::string_view> kPcBaudEntries{"300",   "600",   "1200",  "2400",
                                                   "4800",  "9600",  "19200", "38400",
                                                   "43000", "56000", "57600", "115200"};
const std::vector<std::string_view> kModuleBaudEntries{"不支持", "不支持", "1200",  "2400",
                                                       "4800",   "9600",   "19200", "38400",
                                                       "43000",  "56000",  "57600", "115200"};

constexpr std::string_view kMonitorIntro =
    "本软件不支持43000波特率\r\n"
    "自动查找功能只能接一个设备\r\n"
    "8种热电偶类型可选择，\r\n"
    "正负温测量，温度精确到一位小数点\r\n";

constexpr std::string_view kOffsetTip = "设置范围为(-12.8~12.7)";

std::vector<ControlRow> makeRows() {
    return {
        // On the window itself.
        {"Label5",
         K::Label,
         "",
         225,
         120,
         9840,
         615,
         "",
         {},
         F::Title,
         "",
         true,
         EditionRule::None,
         Content::Deliverable,
         TextColor::Blue},
        {"Frame1", K::GroupBox, "", 240, 840, 3810, 1095, "通迅口", {}, F::Pt9, ""},
        {"Frame15", K::GroupBox, "", 6120, 960, 975, 810, "站地址", {}, F::Pt10_5, ""},
        {"Command4", K::Button, "", 4200, 960, 855, 495, "停止", {}, F::Window, "", false},
        {"Command59", K::Button, "", 8760, 1080, 1335, 615, "重启模块", {}, F::Window, ""},
        {"Command61",
         K::Button,
         "",
         7320,
         1200,
         1335,
         495,
         "复位通信参数",
         {},
         F::Pt9,
         "在模块上电2秒内发送指令可进行波特率，校验，停止位，站地址复位成9600，8 N 1 1",
         true,
         EditionRule::PresentWithReset},
        {"Command5", K::Button, "", 4680, 1515, 615, 375, "Command5", {}, F::Window, "", false},
        {"Frame4", K::GroupBox, "", 6480, 1980, 3630, 4545, "传感器类型设置", {}, F::Pt10_5, ""},
        {"Frame3", K::GroupBox, "", 225, 2025, 2895, 4500, "实时温度(℃)", {}, F::Pt10_5, ""},
        {"Frame2",
         K::GroupBox,
         "",
         3240,
         2025,
         3135,
         4500,
         "偏移值设置",
         {},
         F::Pt10_5,
         "(-12.8-12.7)"},
        {"Frame5", K::GroupBox, "", 225, 6615, 2910, 855, "站地址设置", {}, F::Pt10_5, ""},
        {"Frame7", K::GroupBox, "", 3240, 6615, 3135, 855, "波特率", {}, F::Pt10_5, ""},
        {"Frame6",
         K::GroupBox,
         "",
         6435,
         6615,
         3375,
         855,
         "模块温度",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::ShownWithModuleTemperature},
        {"Frame11", K::GroupBox, "", 240, 7560, 2895, 810, "ID", {}, F::Pt10_5, ""},
        {"Frame24", K::GroupBox, "", 3240, 7560, 3135, 855, "停止位", {}, F::Pt10_5, ""},
        {"Frame23", K::GroupBox, "", 6480, 7560, 3375, 795, "校验", {}, F::Pt10_5, ""},
        {"txtMonitor",
         K::MultiLineTextBox,
         "",
         225,
         8520,
         9810,
         1605,
         kMonitorIntro,
         {},
         F::Pt9,
         ""},

        // After the monitor box, whose top edge it overlaps: it stays in front.
        {"Command23", K::Button, "", 8880, 8400, 825, 330, "CLR", {}, F::Window, ""},

        // Port panel.
        {"ComboPort", K::FixedList, "Frame1", 120, 240, 975, 300, "", {}, F::Pt9, ""},
        {"Combt", K::FixedList, "Frame1", 1200, 240, 1215, 330, "", kPcBaudEntries, F::Pt10_5,
         "不支持43000"},
        {"StopBit",
         K::FixedList,
         "Frame1",
         2520,
         240,
         1215,
         330,
         "",
         {"1", "2"},
         F::Pt10_5,
         "PC端停止位不支持1.5位"},
        {"Parity",
         K::FixedList,
         "Frame1",
         2520,
         600,
         1215,
         330,
         "",
         {"None", "Odd", "Even"},
         F::Pt10_5,
         "校验"},
        {"cmdClosePort", K::Button, "Frame1", 480, 600, 555, 345, "关闭", {}, F::Pt9, ""},
        {"cmdOpenPort", K::Button, "Frame1", 1440, 585, 585, 345, "打开", {}, F::Pt9, ""},
        {"Command1",
         K::Button,
         "Frame1",
         4200,
         225,
         1335,
         735,
         "自动查找",
         {},
         F::Window,
         "请先关闭串口",
         false},

        // Station address.
        {"Slaveaddr",
         K::TextBox,
         "Frame15",
         105,
         315,
         735,
         375,
         "0",
         {},
         F::Window,
         "需要配置的设备的站地址，广播请用0"},

        // Live temperatures.
        {"CH1", K::TextBox, "Frame3", 120, 315, 975, 375, "", {}, F::Window, ""},
        {"Command8", K::Button, "Frame3", 1215, 315, 1335, 375, "读取CH1", {}, F::Window, ""},
        {"CH2", K::TextBox, "Frame3", 105, 765, 975, 375, "", {}, F::Window, ""},
        {"Command9", K::Button, "Frame3", 1215, 765, 1335, 375, "读取CH2", {}, F::Window, ""},
        {"CH3", K::TextBox, "Frame3", 105, 1215, 975, 375, "", {}, F::Window, ""},
        {"Command10", K::Button, "Frame3", 1215, 1215, 1335, 375, "读取CH3", {}, F::Window, ""},
        {"CH4", K::TextBox, "Frame3", 105, 1665, 975, 375, "", {}, F::Window, ""},
        {"Command11", K::Button, "Frame3", 1215, 1680, 1335, 375, "读取CH4", {}, F::Window, ""},
        {"CH5", K::TextBox, "Frame3", 105, 2115, 975, 375, "", {}, F::Window, ""},
        {"Command31", K::Button, "Frame3", 1200, 2115, 1335, 375, "读取CH5", {}, F::Window, ""},
        {"CH6", K::TextBox, "Frame3", 90, 2565, 975, 375, "", {}, F::Window, ""},
        {"Command30", K::Button, "Frame3", 1200, 2565, 1335, 375, "读取CH6", {}, F::Window, ""},
        {"CH7", K::TextBox, "Frame3", 90, 3015, 975, 375, "", {}, F::Window, ""},
        {"Command29", K::Button, "Frame3", 1200, 3015, 1335, 375, "读取CH7", {}, F::Window, ""},
        {"CH8", K::TextBox, "Frame3", 90, 3465, 975, 375, "", {}, F::Window, ""},
        {"Command28", K::Button, "Frame3", 1200, 3480, 1335, 375, "读取CH8", {}, F::Window, ""},
        {"Command12", K::Button, "Frame3", 405, 3960, 1665, 375, "读取所有", {}, F::Pt10_5, ""},

        // Channel offsets.
        {"Command3", K::Button, "Frame2", 120, 360, 855, 375, "设置", {}, F::Window, ""},
        {"just1", K::TextBox, "Frame2", 1080, 360, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command2", K::Button, "Frame2", 2160, 360, 855, 375, "读取", {}, F::Window, ""},
        {"Command13", K::Button, "Frame2", 135, 810, 855, 375, "设置", {}, F::Window, ""},
        {"just2", K::TextBox, "Frame2", 1095, 810, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command14", K::Button, "Frame2", 2175, 810, 855, 375, "读取", {}, F::Window, ""},
        {"Command15", K::Button, "Frame2", 135, 1260, 855, 375, "设置", {}, F::Window, ""},
        {"just3", K::TextBox, "Frame2", 1095, 1260, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command16", K::Button, "Frame2", 2175, 1260, 855, 375, "读取", {}, F::Window, ""},
        {"Command17", K::Button, "Frame2", 135, 1710, 855, 375, "设置", {}, F::Window, ""},
        {"just4", K::TextBox, "Frame2", 1095, 1710, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command18", K::Button, "Frame2", 2175, 1710, 855, 375, "读取", {}, F::Window, ""},
        {"Command38", K::Button, "Frame2", 120, 2160, 855, 375, "设置", {}, F::Window, ""},
        {"just5", K::TextBox, "Frame2", 1080, 2160, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command39", K::Button, "Frame2", 2160, 2160, 855, 375, "读取", {}, F::Window, ""},
        {"Command37", K::Button, "Frame2", 135, 2610, 855, 375, "设置", {}, F::Window, ""},
        {"just6", K::TextBox, "Frame2", 1095, 2610, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command36", K::Button, "Frame2", 2175, 2610, 855, 375, "读取", {}, F::Window, ""},
        {"Command35", K::Button, "Frame2", 135, 3060, 855, 375, "设置", {}, F::Window, ""},
        {"just7", K::TextBox, "Frame2", 1095, 3060, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command34", K::Button, "Frame2", 2175, 3060, 855, 375, "读取", {}, F::Window, ""},
        {"Command33", K::Button, "Frame2", 135, 3510, 855, 375, "设置", {}, F::Window, ""},
        {"just8", K::TextBox, "Frame2", 1095, 3510, 855, 375, "0", {}, F::Window, kOffsetTip},
        {"Command32", K::Button, "Frame2", 2175, 3510, 855, 375, "读取", {}, F::Window, ""},
        {"Command19", K::Button, "Frame2", 135, 3960, 1350, 375, "设置所有", {}, F::Pt10_5, ""},
        {"Command22", K::Button, "Frame2", 1620, 3960, 1395, 375, "读取所有", {}, F::Pt10_5, ""},
        {"Command24", K::Button, "Frame2", 2340, 0, 780, 330, "Reset", {}, F::Pt9, ""},

        // Sensor types.
        {"Command26", K::Button, "Frame4", 135, 360, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH1",
         K::EditableList,
         "Frame4",
         990,
         360,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command27", K::Button, "Frame4", 2295, 360, 1230, 375, "读取CH1", {}, F::Window, ""},
        {"Command41", K::Button, "Frame4", 135, 855, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH2",
         K::EditableList,
         "Frame4",
         975,
         855,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command40", K::Button, "Frame4", 2295, 855, 1230, 375, "读取CH2", {}, F::Window, ""},
        {"Command43", K::Button, "Frame4", 135, 1305, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH3",
         K::EditableList,
         "Frame4",
         990,
         1305,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command42", K::Button, "Frame4", 2295, 1305, 1230, 375, "读取CH3", {}, F::Window, ""},
        {"Command45", K::Button, "Frame4", 135, 1755, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH4",
         K::EditableList,
         "Frame4",
         990,
         1755,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command44", K::Button, "Frame4", 2295, 1755, 1230, 375, "读取CH4", {}, F::Window, ""},
        {"Command47", K::Button, "Frame4", 135, 2205, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH5",
         K::EditableList,
         "Frame4",
         990,
         2205,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command46", K::Button, "Frame4", 2295, 2205, 1230, 375, "读取CH5", {}, F::Window, ""},
        {"Command49", K::Button, "Frame4", 135, 2655, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH6",
         K::EditableList,
         "Frame4",
         990,
         2655,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command48", K::Button, "Frame4", 2295, 2655, 1230, 375, "读取CH6", {}, F::Window, ""},
        {"Command51", K::Button, "Frame4", 135, 3105, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH7",
         K::EditableList,
         "Frame4",
         990,
         3105,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command50", K::Button, "Frame4", 2295, 3105, 1230, 375, "读取CH7", {}, F::Window, ""},
        {"Command53", K::Button, "Frame4", 135, 3555, 735, 375, "设置", {}, F::Window, ""},
        {"Array_type_CH8",
         K::EditableList,
         "Frame4",
         990,
         3555,
         1215,
         330,
         "请选择",
         {},
         F::Pt10_5,
         "",
         true,
         EditionRule::None,
         Content::SensorTypes},
        {"Command52", K::Button, "Frame4", 2295, 3555, 1230, 375, "读取CH8", {}, F::Window, ""},
        {"Command55", K::Button, "Frame4", 360, 4050, 1350, 375, "设置所有", {}, F::Pt10_5, ""},
        {"Command54", K::Button, "Frame4", 1845, 4050, 1395, 375, "读取所有", {}, F::Pt10_5, ""},
        {"Command56", K::Button, "Frame4", 2835, 0, 780, 330, "Reset", {}, F::Pt9, ""},

        // Station address of the module.
        {"Command21", K::Button, "Frame5", 75, 360, 855, 375, "设置", {}, F::Window, ""},
        {"fhGPRSaddr", K::TextBox, "Frame5", 1035, 360, 855, 375, "", {}, F::Window, ""},
        {"Command20", K::Button, "Frame5", 1935, 360, 855, 375, "读取", {}, F::Window, ""},

        // The module's baud rate.
        {"Command6", K::Button, "Frame7", 120, 360, 735, 375, "设置", {}, F::Window, ""},
        {"bt", K::FixedList, "Frame7", 960, 360, 1215, 330, "", kModuleBaudEntries, F::Pt10_5,
         "不支持43000"},
        {"Command7", K::Button, "Frame7", 2280, 360, 735, 375, "读取", {}, F::Window, ""},

        // The module's own temperature.
        {"NtcTemp", K::TextBox, "Frame6", 240, 360, 2055, 375, "", {}, F::Window, ""},
        {"Command25", K::Button, "Frame6", 2400, 360, 855, 375, "读取", {}, F::Window, ""},

        // The module's random identifier.
        {"random_ID",
         K::TextBox,
         "Frame11",
         105,
         315,
         1695,
         375,
         "",
         {},
         F::Window,
         "随机ID，会重复"},
        {"Command58", K::Button, "Frame11", 1920, 315, 855, 375, "读取", {}, F::Window, ""},

        // The module's stop bits.
        {"Command64", K::Button, "Frame24", 120, 360, 735, 375, "设置", {}, F::Window, ""},
        {"usart_stop",
         K::FixedList,
         "Frame24",
         960,
         360,
         1215,
         330,
         "",
         {"1.0", "1.5", "2.0"},
         F::Pt10_5,
         "PC端不支持1.5，可使用2.0停止位测试"},
        {"Command65", K::Button, "Frame24", 2280, 360, 735, 375, "读取", {}, F::Window, ""},

        // The module's parity.
        {"Command60", K::Button, "Frame23", 120, 240, 735, 375, "设置", {}, F::Window, ""},
        {"usart_PS",
         K::FixedList,
         "Frame23",
         960,
         240,
         1455,
         330,
         "",
         {"NONE", "ODD", "EVEN"},
         F::Pt10_5,
         ""},
        {"Command57", K::Button, "Frame23", 2520, 240, 735, 375, "读取", {}, F::Window, ""},
    };
}

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont fontOf(ControlFont font) {
    switch (font) {
        case ControlFont::Pt9:
            return songFont(9);
        case ControlFont::Pt10_5:
            return songFont(10.5);
        case ControlFont::Title:
            return songFont(27.75, true);
        case ControlFont::Window:
            break;
    }
    return songFont(kWindowFontPoints);
}

QWidget* createWidget(const ControlRow& row, const EditionProfile& profile, QWidget* container) {
    const QString text =
        row.content == Content::Deliverable ? qs(profile.deliverable) : qs(row.text);
    switch (row.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text, container);
            label->setAlignment(Qt::AlignCenter);
            return label;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, container);
        case ControlKind::Button:
            return new QPushButton(text, container);
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text, container);
            box->setAlignment(Qt::AlignCenter);
            return box;
        }
        case ControlKind::MultiLineTextBox: {
            auto* box = new QPlainTextEdit(container);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The log only grows; an undo history would keep a second copy of it.
            box->setUndoRedoEnabled(false);
            MonitorLog(*box).setText(row.text);
            return box;
        }
        case ControlKind::FixedList:
        case ControlKind::EditableList: {
            auto* list = new QComboBox(container);
            list->setEditable(row.kind == ControlKind::EditableList);
            // Typed text is only ever the list's text, never a new entry:
            // the entries are the module's codes by position.
            list->setInsertPolicy(QComboBox::NoInsert);
            const auto& entries =
                row.content == Content::SensorTypes ? profile.sensorTypes : row.entries;
            for (std::string_view entry : entries) {
                list->addItem(qs(entry));
            }
            list->setCurrentIndex(-1);
            if (list->isEditable()) {
                list->setEditText(text);
            }
            return list;
        }
    }
    return nullptr;
}

const Placement* placementOf(const EditionProfile& profile, std::string_view name) {
    for (const auto& placement : profile.placements) {
        if (placement.control == name) {
            return &placement;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<ControlRow>& mainWindowControls() {
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}

void buildControls(QWidget& window, const EditionProfile& profile,
                   const std::vector<ControlRow>& rows) {
    std::map<std::string_view, QWidget*> containers;
    for (const ControlRow& row : rows) {
        if (row.rule == EditionRule::PresentWithReset && !profile.hasReset) {
            continue;
        }
        QWidget* container = &window;
        if (!row.container.empty()) {
            const auto found = containers.find(row.container);
            if (found == containers.end()) {
                continue;  // its container is absent from this edition
            }
            container = found->second;
        }
        QWidget* widget = createWidget(row, profile, container);
        widget->setObjectName(qs(row.name));
        widget->setFont(fontOf(row.font));
        if (!row.tooltip.empty()) {
            widget->setToolTip(qs(row.tooltip));
        }
        if (row.color == TextColor::Blue) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
            widget->setPalette(palette);
        }

        int left = row.left;
        int top = row.top;
        int width = row.width;
        int height = row.height;
        if (const Placement* placement = placementOf(profile, row.name)) {
            left = placement->left;
            top = placement->top;
            width = placement->width.value_or(width);
            height = placement->height.value_or(height);
        }
        widget->setGeometry(twipsRect(left, top, width, height));

        bool visible = row.visible;
        if (row.rule == EditionRule::ShownWithModuleTemperature) {
            visible = visible && profile.showModuleTemperature;
        }
        // Hidden explicitly, so that showing the window does not show it.
        widget->setVisible(visible);
        widget->setEnabled(true);
        if (row.kind == ControlKind::GroupBox) {
            containers.emplace(row.name, widget);
        }
    }
}

}  // namespace console
