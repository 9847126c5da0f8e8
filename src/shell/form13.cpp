#include "form13.h"

#include "appstate.h"

#include "platform/commandbutton.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/reentry.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QMenu>

namespace vz {

namespace {

constexpr double kLineTop = 2640;

QFont aboutFont(bool bold = true, bool underline = false)
{
    QFont font = legacyFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
    font.setUnderline(underline);
    return font;
}

Label* aboutLabel(QWidget* parent, const QString& name, double left, double top, double width, double height)
{
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setTransparent(true);
    label->setForeColor(0x80000012u);
    label->setFont(aboutFont());
    placeTwips(label, left, top, width, height);
    return label;
}

// The first five lines are left empty so the text starts below the banner picture.
QString aboutText()
{
    return QStringLiteral("\r\r\r\r\r"
                          "Velor Zozuroduzo\r"
                          "Version 9.0\r"
                          "Quillmark Software\r"
                          "Copyright \u00A9 2026\r"
                          "Activities for families and classes.");
}

} // namespace

Form13::Form13(QWidget* mainWindow) : Form(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("About Velor Zozuroduzo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // The designed width holds the banner picture and the OK button with a margin to
    // spare; below its line the box holds nothing, so the frame closes on that line
    // (one rule, not two) and the box ends the frame's margin under it.
    const int margin = twipsToPixels(30);
    const int lineRow = twipsToPixels(kLineTop);
    setFixedSize(twipsToPixels(4575), lineRow + 1 + margin);
    setFont(aboutFont());

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Form13Area"));
    setCentralWidget(area);

    // Stacked in this order: Label3 lies over the pictures and the text to catch
    // right-button clicks, and under the address label and the button.
    Shape1 = new Shape(area);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setShape(ShapeKind::Rectangle);
    // Framing the client area all round, its lower edge on the line's row.
    Shape1->setGeometry(margin, margin, width() - 2 * margin, lineRow + 1 - margin);

    Image1 = new ImageBox(area);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setBorder(true);
    Image1->loadPicture(QStringLiteral("VelorAct.ico"));
    placeTwips(Image1, 135, 120, 540, 540);

    Image2 = new ImageBox(area);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStretch(true);
    Image2->setBorder(true);
    Image2->loadPicture(QStringLiteral("About2.jpg"));
    placeTwips(Image2, 2190, 90, 2310, 915);

    // The text block ends inside the frame, above the address row and the OK button.
    Label1 = aboutLabel(area, QStringLiteral("Label1"), 975, 75, 3525, 2055);
    Label1->setFont(aboutFont(false));
    Label1->setCaption(aboutText());

    Label2 = aboutLabel(area, QStringLiteral("Label2"), 975, 2700, 1500, 270);
    Label2->hide();

    // It starts at the window's top edge, not above it.
    Label3 = aboutLabel(area, QStringLiteral("Label3"), 60, 0, 4410, 2505);

    Line1 = new Line(area);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setPoints(twipsToPixels(30), twipsToPixels(kLineTop), twipsToPixels(4545), twipsToPixels(kLineTop));

    Label5 = aboutLabel(area, QStringLiteral("Label5"), 955, 2310, 750, 270);
    Label5->setAutoSize(true);
    Label5->setCaption(QStringLiteral("Web Site:"));

    Label6 = aboutLabel(area, QStringLiteral("Label6"), 1705, 2310, 1800, 270);
    Label6->setForeColor(kBlue);
    Label6->setFont(aboutFont(true, true));
    Label6->setCaption(QString::fromLatin1(kAboutAddressCaption));
    Label6->setAutoSize(true);
    Label6->setLink(true);
    connect(Label6, &Label::clicked, this, [this] { runGuarded([this] { openAddress(); }); });
    // Our sans face runs a little wider than the designed one: keep the two labels apart.
    const int gap = twipsToPixels(60);
    if (Label5->geometry().right() + gap > Label6->x())
        Label6->move(Label5->geometry().right() + gap, Label6->y());

    Command1 = new CommandButton(QStringLiteral("OK"), area);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 3600, 2160, 855, 375);
    connect(Command1, &QAbstractButton::clicked, this, &QWidget::close);
    setCancelButton(Command1);
    // The box opens with the focus on OK; Tab goes on to the address.
    Command1->setFocus();

    mO = new QMenu(QStringLiteral("Opt"), this);
    mO->setObjectName(QStringLiteral("mO"));
    mOOK = addEntry(mO, QStringLiteral("mOOK"), QStringLiteral("OK"));
    connect(mOOK, &QAction::triggered, this, &QWidget::close);
    setPopupMenu(mO);
    addPopupControl(this);
    addPopupControl(Label3);

    // Loading: centred on the main window, wherever that is on the screen.
    const AppState& state = appState();
    const QPoint mainPos = m_mainWindow ? m_mainWindow->pos() : QPoint();
    move(twipsToPixels(state.MainWidth) / 2 + mainPos.x() - width() / 2,
         twipsToPixels(state.MainHeight) / 2 + mainPos.y() - height() / 2);
}

void Form13::openAddress()
{
    openAddressOrHelp(QString::fromLatin1(kAboutAddress), this);
}

} // namespace vz
