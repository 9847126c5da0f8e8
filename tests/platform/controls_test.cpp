#include "platform/checkbox.h"
#include "platform/optionbutton.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// Two containers of options, as a window lays them out: each container is one group.
struct OptionFixture {
    OptionFixture()
    {
        for (int g = 0; g < 2; ++g) {
            auto* container = new QWidget(&window);
            container->setGeometry(0, 100 * g, 200, 90);
            for (int i = 0; i < 3; ++i) {
                auto* option = new OptionButton(QStringLiteral("Option %1").arg(i), container);
                option->setObjectName(QStringLiteral("Option3D%1(%2)").arg(g + 1).arg(i));
                option->setGeometry(0, 25 * i, 150, 20);
                option->setClickHandler([this, option] {
                    log << QStringLiteral("%1 %2").arg(option->objectName(), option->value() ? "on" : "off");
                });
                groups[g].push_back(option);
            }
        }
    }
    QStringList selected() const
    {
        QStringList names;
        for (const auto& group : groups)
            for (const OptionButton* option : group)
                if (option->value())
                    names << option->objectName();
        return names;
    }

    QWidget window;
    std::vector<OptionButton*> groups[2];
    QStringList log;
};

TEST(OptionButton, ClickRaisedOnlyWhenTheValueChangesAndOnlyWithinItsContainer)
{
    OptionFixture f;
    f.groups[0][1]->setValue(true);
    f.groups[1][0]->setValue(true);
    f.groups[0][2]->setValue(true);
    f.groups[0][2]->setValue(true); // already selected
    EXPECT_EQ(f.log, QStringList({"Option3D1(1) on", "Option3D2(0) on", "Option3D1(2) on"}));
    EXPECT_EQ(f.selected(), QStringList({"Option3D1(2)", "Option3D2(0)"}));

    f.log.clear();
    f.groups[0][2]->setValue(false); // code may leave a group with none selected
    EXPECT_EQ(f.log, QStringList({"Option3D1(2) off"}));
    EXPECT_EQ(f.selected(), QStringList({"Option3D2(0)"}));
}

TEST(OptionButton, UserClickSelectsAndReclickingTheSelectedOneRaisesNothing)
{
    OptionFixture f;
    f.window.show();
    QTest::mouseClick(f.groups[0][1], Qt::LeftButton);
    QTest::mouseClick(f.groups[0][1], Qt::LeftButton);
    EXPECT_EQ(f.log, QStringList({"Option3D1(1) on"}));
    EXPECT_TRUE(f.groups[0][1]->value());

    f.groups[0][1]->setFocus();
    QTest::keyClick(f.groups[0][1], Qt::Key_Down);
    EXPECT_EQ(f.log, QStringList({"Option3D1(1) on", "Option3D1(2) on"})) << "the arrows select as they move";
}

TEST(OptionButton, ClicksRaisedFromAHandlerNestInsideIt)
{
    OptionFixture f;
    // The first option's handler selects another option of its own group and one of the
    // other group; each of their clicks runs inside the call that set it.
    f.groups[0][0]->setClickHandler([&] {
        f.log << QStringLiteral("enter 0");
        f.groups[0][2]->setValue(true);
        f.log << QStringLiteral("between, first is %1").arg(f.groups[0][0]->value() ? "on" : "off");
        f.groups[1][1]->setValue(true);
        f.log << QStringLiteral("leave 0");
    });
    f.groups[0][0]->setValue(true);
    EXPECT_EQ(f.log, QStringList({"enter 0", "Option3D1(2) on", "between, first is off", "Option3D2(1) on",
                                  "leave 0"}));
    EXPECT_EQ(f.selected(), QStringList({"Option3D1(2)", "Option3D2(1)"}));
}

TEST(CheckBox, ClickRaisedOnlyWhenTheValueChanges)
{
    QWidget window;
    auto* box = new CheckBox(QStringLiteral("&Sound"), &window);
    QList<int> seen;
    box->setClickHandler([&] { seen << box->value(); });
    box->setValue(1);
    box->setValue(1);
    box->setValue(7); // not a value
    box->setValue(0);
    EXPECT_EQ(seen, QList<int>({1, 0}));

    window.show();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(seen, QList<int>({1, 0, 1, 0}));

    // A change made by the handler is raised inside it and is the value that stays.
    seen.clear();
    box->setClickHandler([&] {
        seen << box->value();
        if (box->value() == 1)
            box->setValue(0);
    });
    box->setValue(1);
    EXPECT_EQ(seen, QList<int>({1, 0}));
    EXPECT_EQ(box->value(), 0);
}

} // namespace
} // namespace vz
