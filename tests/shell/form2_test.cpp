/*
 * Checks Form2, where the sounds for right and wrong answers and the welcome sounds are chosen. A
 * choice passes through pending values in the application state while the window is open, and
 * reaches the saved state and the records only when the save question is answered with Yes; the
 * welcome box is written at once. In a setting "99" is silence, "10" a beep and "100" a random
 * sound, and other text is a file name. The tests store settings with save(), work the controls,
 * queue the answer before the click that asks for it, and compare the records, the state and the
 * log of sounds and boxes.
 */
#include "shell/form2.h"

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/filelistbox.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/units.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "shell/sharedwindows.h"
#include "shell/sounds.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

namespace vz {
namespace {

// Five characters over the 18 that the refusal message allows for a file name.
const QString kLongName = QStringLiteral("AVeryLongSoundName1.wav"); // 23 characters

// GoogleTest builds a new fixture for each test, so the sound files, the queued answers and the
// log start afresh every time.
class SoundSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        // The .wav files belong to the list for right answers, File1, and the .waw files to the
        // list for wrong ones, File2. Start1.wa1 has neither ending and must show up in neither
        // list.
        for (const char* name : {"Bells.wav", "Chime.wav", "Bonk.waw", "Buzz.waw"})
            folder.writeBytes(QString::fromLatin1(name), QByteArray("RIFF"));
        folder.writeBytes(QStringLiteral("Start1.wa1"), QByteArray("RIFF"));
        appState().MainWidth = 12000;
        appState().MainHeight = 9200;
    }
    void TearDown() override
    {
        setMainWindow(nullptr);
        resetAppState();
    }

    // Stores the three settings both as records and in the application state, so that the two
    // agree when a window opens. A test that needs them to differ changes the state afterwards.
    static void save(const QString& correct, const QString& incorrect, const QString& welcome)
    {
        WriteTextRecord(SettingsRecord::CorrectSound, correct);
        WriteTextRecord(SettingsRecord::IncorrectSound, incorrect);
        WriteTextRecord(SettingsRecord::WelcomeSounds, welcome);
        appState().CorrectSound = correct;
        appState().IncorrectSound = incorrect;
        appState().WelcomeSounds = welcome;
    }

    // Gives the index of the first option that is set, or -1 if none is: 0 is silence, 1 a beep, 2
    // "Select Sound:" and 3 a random sound.
    static int selected(const std::array<OptionButton*, Form2::kOptionCount>& options)
    {
        for (int i = 0; i < Form2::kOptionCount; ++i) {
            if (options[std::size_t(i)]->value())
                return i;
        }
        return -1;
    }

    // Clicks the middle of the row that shows name. The click goes to the viewport because that is
    // the widget in which an item view receives its mouse events. If the name is not listed, the
    // assertion marks the test as failed but leaves only this helper, so the test itself runs on.
    static void pick(FileListBox* list, const QString& name)
    {
        const int row = int(list->fileNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        const QRect item = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }

    // The order is fixed as right answer, wrong answer, welcome, and tests rely on it when they
    // use index 0 or 1.
    QStringList records() const
    {
        return {ReadTextRecord(SettingsRecord::CorrectSound), ReadTextRecord(SettingsRecord::IncorrectSound),
                ReadTextRecord(SettingsRecord::WelcomeSounds)};
    }

    ProgramFolderFixture folder;
    TestServices ts;
};

TEST_F(SoundSettings, OpensOnEachSavedSettingWithItsOptionListAndLabel)
{
    struct Case {
        QString saved;
        int option;
        QString correctLabel;
        QString incorrectLabel;
        // A list and its test button are enabled together, and only while "Select Sound:" is the
        // option on that side.
        bool listOn;
    };
    // The wrong-answer label keeps its text when "Select Sound:" opens over a beep or
    // silence; on loading that never happens, so both sides agree here.
    const Case cases[] = {
        {QString(), 2, QString(), QString(), true},
        {QStringLiteral("99"), 0, QStringLiteral("None Selected"), QStringLiteral("None Selected"), false},
        {QStringLiteral("10"), 1, QStringLiteral("None Selected"), QStringLiteral("None Selected"), false},
        {QStringLiteral("100"), 3, QStringLiteral("None Selected"), QStringLiteral("None Selected"), false},
        {QStringLiteral("Bells.wav"), 2, QStringLiteral("Bells.wav"), QStringLiteral("Bells.wav"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        save(c.saved, c.saved, QString());
        // Only the state says "Yes" while the record stays empty. A ticked box therefore shows
        // that the window took the value from the state, and the check after the loop shows that
        // ticking it on opening did not write the record.
        appState().WelcomeSounds = QStringLiteral("Yes");
        Form2 window;
        EXPECT_EQ(selected(window.Option3D1), c.option);
        EXPECT_EQ(selected(window.Option3D2), c.option);
        EXPECT_EQ(window.Label3->caption(), c.correctLabel);
        EXPECT_EQ(window.Label1->caption(), c.incorrectLabel);
        EXPECT_EQ(window.File1->isEnabled(), c.listOn);
        EXPECT_EQ(window.Command3->isEnabled(), c.listOn);
        EXPECT_EQ(window.File2->isEnabled(), c.listOn);
        EXPECT_EQ(window.Command4->isEnabled(), c.listOn);
        // Opening copies the saved setting into the pending one, so a sound tested before any
        // change is the saved one.
        EXPECT_EQ(appState().PendingCorrectSound, c.saved);
        EXPECT_EQ(appState().PendingIncorrectSound, c.saved);
        EXPECT_EQ(window.SSCheck1->value(), 1);
        EXPECT_EQ(window.File1->fileNames(), (QStringList{QStringLiteral("Bells.wav"), QStringLiteral("Chime.wav")}));
        EXPECT_EQ(window.File2->fileNames(), (QStringList{QStringLiteral("Bonk.waw"), QStringLiteral("Buzz.waw")}));
    }
    // Showing the welcome choice wrote nothing.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::WelcomeSounds), QString());
}

TEST_F(SoundSettings, WrongAnswerLabelStaysWhenSelectSoundFollowsBeep)
{
    save(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("No"));
    Form2 window;
    window.Option3D1[2]->setValue(true);
    window.Option3D2[2]->setValue(true);
    EXPECT_EQ(window.Label3->caption(), QStringLiteral("None Selected"));
    EXPECT_EQ(window.Label1->caption(), QStringLiteral("None Selected"));
    // The list opens as soon as the option is chosen, before any file has been picked.
    EXPECT_TRUE(window.File2->isEnabled());
}

TEST_F(SoundSettings, SizeAndPlaceFollowTheMainWindowAndDisplayMode)
{
    QWidget main;
    main.move(30, 45); // 450 x 675 twips
    setMainWindow(&main);
    struct Case {
        std::int16_t mode;
        double width;  // frame included, twips
        double height;
        bool resizing;
    };
    // Full screen: 0.4 x 12000 and 0.8 x 9200; smaller: the design width and 0.91 x 9200.
    const Case cases[] = {{Display::FullScreen, 4800, 7360, true}, {Display::Smaller, 4800, 8372, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set before the window is built, and each mode gets its own window.
        appState().DisplayMode = c.mode;
        Form2 window;
        window.show();
        EXPECT_EQ(window.size(), QSize(twipsToPixels(c.width - kFrameAcrossTwips),
                                       twipsToPixels(c.height - kFrameDownTwips)));
        // The window is centred on the main window and then moved 200 twips down. In full screen
        // the left edge is 6000 + 450 - 2400 = 4050 twips and the top is 4600 + 675 - 3680 + 200 =
        // 1795. In the smaller mode the top is 1289.
        EXPECT_EQ(window.pos(), QPoint(twipsToPixels(6000 + 450 - c.width / 2),
                                       twipsToPixels(4600 + 675 - c.height / 2 + 200)));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Sound Information"));
        // Every control stays inside the window.
        const QWidget* area = window.centralWidget();
        // The casts give the list a single element type, which a loop over a braced list needs
        // when the controls are of different classes.
        for (const QWidget* control : {static_cast<QWidget*>(window.Command1), static_cast<QWidget*>(window.Command2),
                                       static_cast<QWidget*>(window.Panel3D2), static_cast<QWidget*>(window.SSCheck1)}) {
            EXPECT_TRUE(area->rect().contains(control->geometry()))
                << control->objectName().toStdString();
        }
        // "Select Sound:" whole, and kept apart from its file-name box.
        for (const QString& side : {QStringLiteral("1"), QStringLiteral("2")}) {
            // The controls are looked up by object name, where the index stands in brackets. The
            // numbers do not run in parallel: options of side 1 go with Label3 and options of side
            // 2 with Label1.
            const auto* option = window.findChild<QWidget*>(QStringLiteral("Option3D%1(2)").arg(side));
            const auto* label = window.findChild<QWidget*>(side == QLatin1String("1") ? QStringLiteral("Label3")
                                                                                       : QStringLiteral("Label1"));
            ASSERT_TRUE(option && label);
            // A width of at least the size hint leaves room for the option's whole text. The gap
            // to the label must be 45 twips, three pixels at 15 twips each.
            EXPECT_GE(option->width(), option->sizeHint().width()) << side.toStdString();
            EXPECT_GE(label->x() - (option->x() + option->width()), twipsToPixels(45)) << side.toStdString();
        }
    }
}

// Each case presses the save button twice on the same window. The first answer is No, which must
// leave the window open and the records as they were; the second is Yes, which must write them and
// close the window.
TEST_F(SoundSettings, SaveQuestionDescribesTheChoiceAndYesWritesTheRecords)
{
    struct Case {
        const char* name;
        QString savedCorrect;
        QString savedIncorrect;
        std::function<void(Form2&)> edit;
        // What the question says differs from what is stored: "None" is stored as "99", "Beep" as
        // "10" and "Select Randomly" as "100", while a file name is the same in both.
        QString correctText;
        QString incorrectText;
        QString correctRecord;
        QString incorrectRecord;
    };
    // On a first run "Select Sound:" is set without a file, and saving that stores silence.
    // Choosing "Select Sound:" without picking a file leaves the earlier setting in force, so a
    // saved beep stays "10". Choosing Beep after a pick drops the picked file.
    const Case cases[] = {
        {"first run, saved at once", QString(), QString(), [](Form2&) {}, QStringLiteral("None"),
         QStringLiteral("None"), QStringLiteral("99"), QStringLiteral("99")},
        {"random and beep", QStringLiteral("99"), QStringLiteral("99"),
         [](Form2& w) {
             w.Option3D1[3]->setValue(true);
             w.Option3D2[1]->setValue(true);
         },
         QStringLiteral("Select Randomly"), QStringLiteral("Beep"), QStringLiteral("100"), QStringLiteral("10")},
        {"Select Sound: without a pick keeps the saved file", QStringLiteral("Bells.wav"), QStringLiteral("10"),
         [](Form2& w) { w.Option3D2[2]->setValue(true); }, QStringLiteral("Bells.wav"), QStringLiteral("Beep"),
         QStringLiteral("Bells.wav"), QStringLiteral("10")},
        {"a file picked, then Beep", QStringLiteral("99"), QStringLiteral("99"),
         [](Form2& w) {
             w.Option3D1[2]->setValue(true);
             pick(w.File1, QStringLiteral("Chime.wav"));
             w.Option3D1[1]->setValue(true);
         },
         QStringLiteral("Beep"), QStringLiteral("None"), QStringLiteral("10"), QStringLiteral("99")},
        {"first run, files picked: the picks are kept", QString(), QString(),
         [](Form2& w) {
             pick(w.File1, QStringLiteral("Chime.wav"));
             pick(w.File2, QStringLiteral("Buzz.waw"));
         },
         QStringLiteral("Chime.wav"), QStringLiteral("Buzz.waw"), QStringLiteral("Chime.wav"),
         QStringLiteral("Buzz.waw")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before save() writes to it, so that each case starts from its own
        // three records and nothing left by the case before.
        folder.remove(QString::fromLatin1(SettingsFile::SWR2));
        save(c.savedCorrect, c.savedIncorrect, QStringLiteral("No"));
        const QString question = QStringLiteral("Sound Settings are:\rIf  Correct: ") + c.correctText
            + QStringLiteral("\rIf Incorrect: ") + c.incorrectText + QStringLiteral("\r\rSave Settings?");
        const QString box = QStringLiteral("box Question YesNo 'Sound Settings' '") + question + QStringLiteral("'");

        Form2 window;
        window.show();
        c.edit(window);
        ts.log.clear();
        // The prompter must hold the answer before the click, because the question is asked and
        // answered while the click is being handled.
        ts.prompter.queueAnswer(MsgAnswer::No);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{box}) << ts.log.dump().toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(records()[0], c.savedCorrect);
        EXPECT_EQ(records()[1], c.savedIncorrect);

        ts.prompter.queueAnswer(MsgAnswer::Yes);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        // The welcome setting is "No" throughout and must survive the writing of the two sounds
        // beside it.
        EXPECT_EQ(records(), (QStringList{c.correctRecord, c.incorrectRecord, QStringLiteral("No")}));
        EXPECT_EQ(appState().CorrectSound, c.correctRecord);
        EXPECT_EQ(appState().IncorrectSound, c.incorrectRecord);
        // After the save the pending values are emptied, so from then on the saved settings decide
        // what is played.
        EXPECT_TRUE(appState().PendingCorrectSound.isEmpty());
        EXPECT_FALSE(appState().CorrectFilePicked);
    }
}

TEST_F(SoundSettings, SavePreviewsEachChoiceBeforeTheQuestion)
{
    save(QStringLiteral("100"), QStringLiteral("Bonk.waw"), QStringLiteral("No"));
    // The saved setting "100" asks for a random sound. Queuing the draw makes the result known:
    // 0.0 leads to 1.wa4, the first entry expected below.
    ts.random.queue(0.0f);
    Form2 window;
    window.show();
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::No);
    // The menu entry starts the same save as the button, so the previews and the question are
    // expected here too.
    window.mOSE->trigger();
    const std::vector<QString> heard = ts.log.only({QStringLiteral("play"), QStringLiteral("beep"), QStringLiteral("box")});
    // The size is asserted before the entries are indexed. Their order is the point of the test:
    // the right answer's sound, the wrong answer's sound, then the question.
    ASSERT_EQ(heard.size(), 3u) << ts.log.dump().toStdString();
    EXPECT_EQ(heard[0], QStringLiteral("play 1.wa4"));
    EXPECT_EQ(heard[1], QStringLiteral("play Bonk.waw"));
    EXPECT_TRUE(heard[2].startsWith(QStringLiteral("box Question")));
}

TEST_F(SoundSettings, TestButtonPlaysThePendingPickUntilTheWindowCloses)
{
    save(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
    Form2 window;
    window.show();
    // The saved silence leaves the list disabled, so "Select Sound:" has to be chosen before a row
    // can be picked.
    window.Option3D2[2]->setValue(true);
    pick(window.File2, QStringLiteral("Buzz.waw"));
    EXPECT_EQ(window.Label1->caption(), QStringLiteral("Buzz.waw"));
    EXPECT_TRUE(appState().IncorrectFilePicked);
    ts.log.clear();
    QTest::mouseClick(window.Command4, Qt::LeftButton);
    // The answer procedures hear the pick too, while the window is open.
    PlayIncorrectSound();
    // One entry comes from the test button and one from PlayIncorrectSound, and both use the
    // pending file although the saved setting is still silence.
    EXPECT_EQ(ts.log.entries(), (std::vector<QString>{QStringLiteral("play Buzz.waw"), QStringLiteral("play Buzz.waw")}));

    // Beep chosen without a file: the beep, even over a saved silence.
    window.Option3D1[1]->setValue(true);
    ts.log.clear();
    QTest::mouseClick(window.Command3, Qt::LeftButton); // disabled: nothing
    PlayCorrectSound();
    EXPECT_EQ(ts.log.entries(), std::vector<QString>{QStringLiteral("beep")});

    // Esc drops the pending choices, so both procedures fall back to the saved "99" and nothing is
    // played.
    QTest::keyClick(window.File2, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    ts.log.clear();
    PlayIncorrectSound();
    PlayCorrectSound();
    EXPECT_TRUE(ts.log.entries().empty()) << ts.log.dump().toStdString();
    EXPECT_EQ(records()[1], QStringLiteral("99"));
}

TEST_F(SoundSettings, AKeyInTheListPicksTheSelectedFile)
{
    save(QStringLiteral("Bells.wav"), QStringLiteral("99"), QStringLiteral("No"));
    Form2 window;
    window.show();
    window.File1->setFocus();
    // The starting row is fixed at Bells.wav, so that Down leads to Chime.wav. Moving by key
    // counts as picking, just as a click does.
    window.File1->setListIndex(0);
    QTest::keyClick(window.File1, Qt::Key_Down);
    EXPECT_EQ(appState().PendingCorrectSound, QStringLiteral("Chime.wav"));
    EXPECT_TRUE(appState().CorrectFilePicked);
    EXPECT_EQ(window.Label3->caption(), QStringLiteral("Chime.wav"));
}

TEST_F(SoundSettings, TabbingIntoTheListChoosesNoFile)
{
    save(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
    Form2 window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.Option3D1[2]->setValue(true);
    window.Option3D1[2]->setFocus();
    // Tab is sent to whichever widget has the focus, so the test need not know what lies between
    // the option and the list. The limit of six keeps it from looping forever if the list is never
    // reached, and the assertion below then reports it.
    for (int i = 0; i < 6 && QApplication::focusWidget() != window.File1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.File1);
    // Getting the focus must not make a row current, since that would replace the saved silence
    // with a file nobody chose. The first Down then lands on row 0, Bells.wav.
    EXPECT_EQ(window.File1->listIndex(), -1);
    EXPECT_EQ(appState().PendingCorrectSound, QStringLiteral("99"));

    QTest::keyClick(window.File1, Qt::Key_Down);
    EXPECT_EQ(appState().PendingCorrectSound, QStringLiteral("Bells.wav"));
}

TEST_F(SoundSettings, AFileNameTheRecordCannotHoldIsRefusedAndNothingIsWritten)
{
    struct Case {
        QString name;
        QString message;
    };
    const Case cases[] = {
        {kLongName, QStringLiteral("The name of the selected sound file is too long to be saved.\rPlease choose a "
                                   "file whose name has at most 18 characters.")},
        // Stored, it would read "??.wav" and name no file.
        {QStringLiteral("\u0416\u0416.wav"),
         QStringLiteral("The name of the selected sound file has characters that cannot be saved.\rPlease "
                        "choose a file whose name has only Western European letters, digits and signs.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The file is created for this case and removed at its end, so the next case does not find
        // it in the list.
        folder.writeBytes(c.name, QByteArray("RIFF"));
        save(QStringLiteral("Bells.wav"), QStringLiteral("99"), QStringLiteral("No"));
        Form2 window;
        window.show();
        // This choice is stored straight away, so "Yes" is expected in the third record even
        // though the save itself is refused.
        window.SSCheck1->setValue(1); // written at once, before the save
        pick(window.File1, c.name);
        ts.log.clear();
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        // Only the last entry is compared, because previews and the save question may be logged
        // before the refusal.
        EXPECT_EQ(ts.log.last(), QStringLiteral("box Exclamation Ok 'Sound Settings' '%1'").arg(c.message));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(records(), (QStringList{QStringLiteral("Bells.wav"), QStringLiteral("99"), QStringLiteral("Yes")}));
        EXPECT_EQ(appState().CorrectSound, QStringLiteral("Bells.wav"));
        folder.remove(c.name);
    }
}

TEST_F(SoundSettings, ASaveThatCannotBeWrittenSaysSoOnceAndTheSettingsHold)
{
    save(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
    // The bytes are taken after the settings are stored and before the failing save, for
    // comparison with the file afterwards.
    const QByteArray before = folder.readBytes(QString::fromLatin1(SettingsFile::SWR2));
    Form2 window;
    window.show();
    window.Option3D1[1]->setValue(true);
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    {
        // The disk fails only within this block. At least three attempts fail, yet the log may
        // hold just two boxes, the save question and a single message about the failure.
        FailingDisk disk(1);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_GE(disk.failures(), 3);
    }
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}).size(), 2u);
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Exclamation Ok 'Sound Information' 'The sound settings could not be "
                                            "saved: SWR2.fil cannot be written.\rThe new choice holds until the "
                                            "program is closed.'"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(folder.readBytes(QString::fromLatin1(SettingsFile::SWR2)), before);
    // The state takes the new "10" although the file still holds "99", so the beep stays in force
    // while the program runs.
    EXPECT_EQ(appState().CorrectSound, QStringLiteral("10"));
    // A later read in this run, as a return to the main window makes, gets the choice.
    EXPECT_EQ(records()[0], QStringLiteral("10"));
}

TEST_F(SoundSettings, WelcomeBoxWritesAtOnceEvenWhenLeftWithEsc)
{
    save(QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("No"));
    Form2 window;
    window.show();
    QTest::mouseClick(window.SSCheck1, Qt::LeftButton);
    EXPECT_EQ(appState().WelcomeSounds, QStringLiteral("Yes"));
    // A second change is left pending here, to show the difference on Esc: the beep is dropped,
    // while the welcome choice made just before it is kept.
    window.Option3D1[1]->setValue(true);
    QTest::keyClick(window.Command1, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(records(), (QStringList{QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("Yes")}));
    EXPECT_EQ(appState().CorrectSound, QStringLiteral("99"));
}

TEST_F(SoundSettings, FrameAccessKeysReachTheirSide)
{
    Form2 window;
    window.show();
    QApplication::setActiveWindow(&window);
    // On each side's choice: "Select Sound:" on a first run.
    QTest::keyClick(window.Command1, Qt::Key_I, Qt::AltModifier);
    // The key moves the focus to the option that is set on that side, here index 2, and not to the
    // first option in the frame.
    EXPECT_EQ(QApplication::focusWidget(), window.Option3D2[2]);
    QTest::keyClick(window.Option3D2[2], Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.Option3D1[2]);
}

TEST_F(SoundSettings, HelpOnF1AndTheMenuTitle)
{
    Form2 window;
    window.show();
    QTest::keyClick(window.Command1, Qt::Key_F1);
    window.mH->trigger();
    EXPECT_EQ(ts.log.only({QStringLiteral("help")}),
              (std::vector<QString>{QStringLiteral("help 1010"), QStringLiteral("help 1010")}));
    // The number of calls is asserted before the first one is indexed. That call came from F1, and
    // its owner must be this window.
    ASSERT_EQ(ts.help.calls.size(), 2u);
    EXPECT_EQ(ts.help.calls[0].owner, &window);
}

} // namespace
} // namespace vz
