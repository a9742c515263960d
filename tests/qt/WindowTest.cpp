// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows, driven offscreen through their buttons, menu items and
// shortcuts, as main.cpp creates them.
#include "Forms.h"
#include "MemoLines.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Workbench.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

QStringList lines(const QPlainTextEdit* memo)
{
    return memo->toPlainText().split(u'\n');
}

QStringList numberTexts(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts;
}

const QStringList blankLines(10, QStringLiteral(" "));

QStringList sorted(QStringList texts, bool ascending)
{
    std::sort(texts.begin(), texts.end(), [ascending](const QString& a, const QString& b) {
        return ascending ? a.toInt() < b.toInt() : a.toInt() > b.toInt();
    });
    return texts;
}

// Records the addresses that the web command hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startup_showsTenNumbersAndTenBlankLines();
    void window_hasTheDesignedFixedSize();
    void fonts_areTheDesignedPixelHeightsInTheStandIns_data();
    void fonts_areTheDesignedPixelHeightsInTheStandIns();
    void lineList_updateIsOneEditThatReadsBackAtOnce();
    void commands_data();
    void commands();
    void shortcuts_actWhateverHasTheFocus_data();
    void shortcuts_actWhateverHasTheFocus();
    void lists_ignoreTypingAndPasting();
    void maximum_showsTheFigureModallyWhileTheClockTicks();
    void colour_appliesTheSelectedItemOnly();
    void colourBox_neverGainsAnItem();
    void colourBox_itemsLetterInEitherCase_selectsTheItem_data();
    void colourBox_itemsLetterInEitherCase_selectsTheItem();
    void colourList_showsEveryItemWhole();
    void darkPalette_atRunTime_keepsEveryColourReadable();
    void clock_showsTheLocalesTime();
    void help_showsSixteenLinesAndHides();
    void menuBar_F10EntersAndLeaves_aCopyOfAltAloneDoesNothing();
    void help_comesBackFromAnyState_data();
    void dialogs_areTheMainWindowsOwnAtTheirDesignedPlaces();
    void help_comesBackFromAnyState();
    void web_opensTheAddressFromMenuKeyAndHelp();
    void thrownException_isShownAndTheProgramGoesOn();
    void editedInputList_commandFailsVisiblyAndChangesNothing_data();
    void editedInputList_commandFailsVisiblyAndChangesNothing();
    void handlerException_isShownWhereItIsConnected_data();
    void handlerException_isShownWhereItIsConnected();
    void closingTheMainWindow_endsTheProgramWithHelpOpen();
    void cleanupTestCase();

private:
    void press(QWidget* target, QKeyCombination key);
    void activateMainWindow();
    QString answerMessageBox(const std::function<void()>& act);
    UrlRecorder recorder;
};

void WindowTest::initTestCase()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
}

// Each case starts with the main window active, as a person finds it.
void WindowTest::init()
{
    activateMainWindow();
}

// As a click on the main window does. (While one of its dialogs is active, Qt
// counts the main window as active too: qWaitForWindowActive returns at once
// for either; QApplication::activeWindow says which one has the keyboard.)
void WindowTest::activateMainWindow()
{
    Form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
}

void WindowTest::press(QWidget* target, QKeyCombination key)
{
    target->setFocus();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void WindowTest::startup_showsTenNumbersAndTenBlankLines()
{
    QCOMPARE(lines(Form1->ui.mInp), numberTexts({ 10, 3, 334, 33, 355, 216, 536, 195, 699, 948 }));
    QCOMPARE(lines(Form1->ui.mOut), blankLines);
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Kvadrel"));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Nápověda"));
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Maximum"));
    QCOMPARE(Form1->ui.sColor->currentText(), QStringLiteral("Barva"));
    QCOMPARE(Form1->ui.sColor->currentIndex(), -1);
}

void WindowTest::window_hasTheDesignedFixedSize()
{
    QCOMPARE(Form1->ui.client->size(), QSize(410, 248));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (QDialog* dialog : std::initializer_list<QDialog*> { Form2, Form3 }) {
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    }
    QCOMPARE(Form2->size(), QSize(381, 208));
    QCOMPARE(Form3->size(), QSize(194, 144));
    QCOMPARE(Form1->ui.mInp->geometry(), QRect(8, 8, 153, 217));
    QCOMPARE(Form1->ui.mOut->geometry(), QRect(252, 8, 153, 217));
}

void WindowTest::fonts_areTheDesignedPixelHeightsInTheStandIns_data()
{
    QTest::addColumn<QWidget*>("widget");
    QTest::addColumn<QStringList>("families"); // the designed family and its stand-ins
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    const QStringList window = { "MS Sans Serif", "Liberation Sans", "DejaVu Sans" };
    const QStringList arial = { "Arial", "Liberation Sans" };
    QTest::newRow("button, window font") << (QWidget*)Form1->ui.Button1 << window << 11 << false << false;
    QTest::newRow("colour box, window font") << (QWidget*)Form1->ui.sColor << window << 11 << false << false;
    QTest::newRow("input list") << (QWidget*)Form1->ui.mInp << arial << 13 << true << false;
    QTest::newRow("output list") << (QWidget*)Form1->ui.mOut << arial << 13 << true << false;
    QTest::newRow("strip") << (QWidget*)Form1->ui.Label3 << arial << 11 << true << false;
    QTest::newRow("clock") << (QWidget*)Form1->ui.lTime << arial << 11 << true << false;
    QTest::newRow("help text") << (QWidget*)Form2->ui.Memo1 << window << 11 << false << false;
    QTest::newRow("Maximum caption") << (QWidget*)Form3->ui.Label1 << arial << 16 << true << true;
    QTest::newRow("Maximum figure") << (QWidget*)Form3->ui.lMax << QStringList { "Comic Sans MS", "Comic Neue" } << 64
                                    << true << false;
}

// The window descriptions give points at 96 dpi and one family; what a person
// sees is the designed pixel height in the family or one of its stand-ins.
void WindowTest::fonts_areTheDesignedPixelHeightsInTheStandIns()
{
    QFETCH(QWidget*, widget);
    QFETCH(QStringList, families);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QFontInfo shown(widget->font());
    QVERIFY2(families.contains(shown.family()), qPrintable(shown.family()));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(shown.pixelSize(), pixels);
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(shown.italic(), italic);
}

// Lines added in an update are there at once for the workbench to read and
// replace, and the memo hears of them as one change when the update ends,
// even if it is left by an exception.
void WindowTest::lineList_updateIsOneEditThatReadsBackAtOnce()
{
    QPlainTextEdit memo;
    QSignalSpy changes(memo.document(), &QTextDocument::contentsChanged);
    {
        MemoLines lines(&memo);
        lines.BeginUpdate();
        lines.Add("1");
        lines.Add("2");
        QCOMPARE(lines.Count(), 2);
        QCOMPARE(lines.Get(1), "2");
        lines.Put(0, "3");
        lines.EndUpdate();
    }
    QCOMPARE(memo.toPlainText(), QStringLiteral("3\n2"));
    QCOMPARE(changes.count(), 1);
    try {
        MemoLines lines(&memo);
        lines.BeginUpdate();
        lines.Add("4");
        lines.Get(5);
    } catch (const vcl::Exception&) {
    }
    QCOMPARE(memo.toPlainText(), QStringLiteral("3\n2\n4"));
    QCOMPARE(changes.count(), 2);
}

// How a command is given: by its button, its menu item or its key.
using Trigger = std::function<void()>;
Q_DECLARE_METATYPE(Trigger)

enum class Expect { Ascending, Descending, Average, Generated };
Q_DECLARE_METATYPE(Expect)

void WindowTest::commands_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Expect>("expect");
    auto click = [](QPushButton* Ui::TForm1::*button) {
        return Trigger([button] { QTest::mouseClick(Form1->ui.*button, Qt::LeftButton); });
    };
    auto item = [](QAction* Ui::TForm1::*action) { return Trigger([action] { (Form1->ui.*action)->trigger(); }); };
    auto key = [this](QKeyCombination combination) {
        return Trigger([this, combination] { press(Form1->ui.Button1, combination); });
    };
    using U = Ui::TForm1;

    QTest::newRow("ascending button") << click(&U::Button2) << Expect::Ascending;
    QTest::newRow("ascending menu") << item(&U::Vzestupn1) << Expect::Ascending;
    QTest::newRow("ascending Ctrl+Ins") << key(Qt::CTRL | Qt::Key_Insert) << Expect::Ascending;
    QTest::newRow("ascending Alt+V") << key(Qt::ALT | Qt::Key_V) << Expect::Ascending;
    QTest::newRow("descending button") << click(&U::Button3) << Expect::Descending;
    QTest::newRow("descending menu") << item(&U::Sestupn1) << Expect::Descending;
    QTest::newRow("descending Shift+Ins") << key(Qt::SHIFT | Qt::Key_Insert) << Expect::Descending;
    QTest::newRow("descending Alt+S") << key(Qt::ALT | Qt::Key_S) << Expect::Descending;
    QTest::newRow("average button") << click(&U::Button6) << Expect::Average;
    QTest::newRow("average menu") << item(&U::Akce11) << Expect::Average;
    QTest::newRow("average Alt+P") << key(Qt::ALT | Qt::Key_P) << Expect::Average;
    QTest::newRow("generate button") << click(&U::Button1) << Expect::Generated;
    QTest::newRow("generate menu") << item(&U::Generuj1) << Expect::Generated;
    QTest::newRow("generate Ctrl+G") << key(Qt::CTRL | Qt::Key_G) << Expect::Generated;
    QTest::newRow("generate Alt+G") << key(Qt::ALT | Qt::Key_G) << Expect::Generated;
    QTest::newRow("generate Enter on its button") << key(QKeyCombination(Qt::Key_Return)) << Expect::Generated;
}

void WindowTest::commands()
{
    QFETCH(Trigger, trigger);
    QFETCH(Expect, expect);
    vcl::srand(7); // numbers other than the first ten, so that Generate shows
    Form1->ui.Button1->click();
    // An output that no command writes, so that waiting for the result cannot
    // pass on the previous row's.
    Form1->ui.mOut->setPlainText(QStringList(10, QStringLiteral("-")).join(u'\n'));
    const QStringList input = lines(Form1->ui.mInp);
    const QStringList output = lines(Form1->ui.mOut);
    vcl::srand(1); // the next Generate draws the program's first ten numbers

    trigger();

    // A button's Alt mnemonic clicks it after a short visual press: wait for it.
    const QStringList first = numberTexts({ 10, 3, 334, 33, 355, 216, 536, 195, 699, 948 });
    QStringList expectedOutput = blankLines;
    switch (expect) {
    case Expect::Ascending:
        expectedOutput = sorted(input, true);
        break;
    case Expect::Descending:
        expectedOutput = sorted(input, false);
        break;
    case Expect::Average: {
        int sum = 0;
        for (const QString& n : input)
            sum += n.toInt();
        expectedOutput[0] = QString::fromStdString(vcl::FloatToStr(0.1L * sum));
        break;
    }
    case Expect::Generated:
        expectedOutput = output;
        break;
    }
    QTRY_COMPARE(lines(Form1->ui.mInp), expect == Expect::Generated ? first : input);
    QTRY_COMPARE(lines(Form1->ui.mOut), expectedOutput);
    if (expect == Expect::Generated) {
        for (int i = 0; i < 10; ++i)
            QCOMPARE(workbench::cisla[i], first[i].toInt());
    }
}

void WindowTest::shortcuts_actWhateverHasTheFocus_data()
{
    QTest::addColumn<QWidget*>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("ascending");
    for (auto [name, widget] : { std::pair { "input list", static_cast<QWidget*>(Form1->ui.mInp) },
             { "output list", Form1->ui.mOut }, { "colour box", Form1->ui.sColor }, { "button", Form1->ui.Button4 } }) {
        QTest::addRow("Ctrl+Ins in %s", name) << widget << (Qt::CTRL | Qt::Key_Insert) << true;
        QTest::addRow("Shift+Ins in %s", name) << widget << (Qt::SHIFT | Qt::Key_Insert) << false;
    }
}

void WindowTest::shortcuts_actWhateverHasTheFocus()
{
    QFETCH(QWidget*, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(bool, ascending);
    Form1->ui.Button1->click(); // new numbers, and the output list holds an old result
    Form1->ui.Button6->click();
    const QStringList input = lines(Form1->ui.mInp);
    const QString boxText = Form1->ui.sColor->currentText();

    press(focus, key);

    QCOMPARE(lines(Form1->ui.mOut), sorted(input, ascending));
    QCOMPARE(lines(Form1->ui.mInp), input);
    QCOMPARE(Form1->ui.sColor->currentText(), boxText);

    // Ctrl+G and F1 too: the shortcuts are the window's, not the control's.
    press(focus, Qt::CTRL | Qt::Key_G);
    QVERIFY(lines(Form1->ui.mInp) != input);
    press(focus, QKeyCombination(Qt::Key_F1));
    QTRY_VERIFY(Form2->isVisible());
    Form2->close();
    activateMainWindow();
}

void WindowTest::lists_ignoreTypingAndPasting()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    for (QPlainTextEdit* memo : { Form1->ui.mInp, Form1->ui.mOut }) {
        const QString before = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("42x"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), before);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

void WindowTest::maximum_showsTheFigureModallyWhileTheClockTicks()
{
    for (int round = 0; round < 2; ++round) { // the window is reused; the latest maximum shows
        Form1->ui.Button1->click();
        int maximum = 0;
        for (const QString& n : lines(Form1->ui.mInp))
            maximum = std::max(maximum, n.toInt());
        const QString expected = QString::number(maximum);
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(Form3->isVisible());
            checked
                = QApplication::activeModalWidget() == Form3 && Form3->ui.lMax->text() == expected && Form3->isModal();
            // The main window's clock goes on while the modal loop runs.
            Form1->ui.lTime->setText(QStringLiteral("-"));
            QTest::qWait(250);
            checked = checked && Form1->ui.lTime->text() != QStringLiteral("-");
            Form3->close();
        });
        Form1->ui.Button5->click(); // returns when the window closes
        QVERIFY(checked);
        QVERIFY(!Form3->isVisible());
        QStringList output = blankLines;
        output[0] = expected;
        QCOMPARE(lines(Form1->ui.mOut), output);
    }
    QCOMPARE(Form3->ui.lMax->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

void WindowTest::colour_appliesTheSelectedItemOnly()
{
    auto textColour = [](QWidget* widget) { return widget->palette().color(QPalette::Text); };
    const QColor start = textColour(Form1->ui.mInp);

    Form1->ui.Button4->click(); // "Barva" stands in the box: nothing is selected
    QCOMPARE(textColour(Form1->ui.mInp), start);

    const QColor purple(128, 0, 128);
    Form1->ui.sColor->setCurrentIndex(5);
    QCOMPARE(Form1->ui.sColor->currentText(), QStringLiteral("F - fialová"));
    QCOMPARE(textColour(Form1->ui.mInp), start); // choosing alone changes nothing
    QTest::keyClick(Form1, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(textColour(Form1->ui.mInp), purple);
    QCOMPARE(textColour(Form1->ui.mOut), purple);

    Form1->ui.Button2->click(); // rewriting the lists keeps the colour
    Form1->ui.Button1->click();
    QCOMPARE(textColour(Form1->ui.mInp), purple);
    QCOMPARE(textColour(Form1->ui.mOut), purple);

    Form1->ui.sColor->lineEdit()->setText(QStringLiteral("modrá")); // no item
    Form1->ui.Button4->click();
    QCOMPARE(textColour(Form1->ui.mInp), purple);

    const QColor expected[] = { { 0, 0, 0 }, { 128, 0, 0 }, { 0, 128, 0 }, { 128, 128, 0 }, { 0, 128, 128 },
        { 128, 0, 128 }, { 0, 0, 128 } };
    for (int index = 0; index < 7; ++index) {
        Form1->ui.sColor->setCurrentIndex(index);
        Form1->ui.Button4->click();
        QCOMPARE(textColour(Form1->ui.mOut), expected[index]);
    }
}

void WindowTest::colourBox_neverGainsAnItem()
{
    QComboBox* box = Form1->ui.sColor;
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("ruzova"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->count(), 7);
    box->lineEdit()->setText(QStringLiteral("Z - zelená"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->count(), 7);
    Form1->ui.Button4->click();
    QCOMPARE(Form1->ui.mInp->palette().color(QPalette::Text), QColor(0, 128, 0));
}

void WindowTest::colourBox_itemsLetterInEitherCase_selectsTheItem_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("completed"); // as typing completes it, or the letter alone
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    const QColor colours[] = { { 0, 0, 0 }, { 128, 0, 0 }, { 0, 128, 0 }, { 128, 128, 0 }, { 0, 128, 128 },
        { 128, 0, 128 }, { 0, 0, 128 } };
    for (int index = 0; index < 7; ++index) {
        const QString letter = Form1->ui.sColor->itemText(index).left(1);
        for (const QString& typed : { letter.toLower(), letter.toUpper() }) {
            QTest::addRow("%s completed", qPrintable(typed)) << typed << true << index << colours[index];
            QTest::addRow("%s alone", qPrintable(typed)) << typed << false << index << colours[index];
        }
    }
}

// The box's hint names each colour by its letter ("Z = zelená"): that letter,
// typed in either case, chooses the item, and the box then shows the item's
// own text, on Barva (Alt+B) as when the typing ends (Enter).
void WindowTest::colourBox_itemsLetterInEitherCase_selectsTheItem()
{
    QFETCH(QString, letter);
    QFETCH(bool, completed);
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QComboBox* box = Form1->ui.sColor;
    const QString item = box->itemText(index);
    Form1->ui.sColor->setCurrentIndex((index + 1) % 7); // another colour stands applied
    Form1->ui.Button4->click();
    QVERIFY(Form1->ui.mInp->palette().color(QPalette::Text) != colour);

    for (bool byEnter : { true, false }) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, letter);
        QCOMPARE(box->currentText().left(1), letter); // the typed letter's case kept by the completion
        if (!completed)
            QTest::keyClick(box, Qt::Key_Delete); // the completed rest
        QCOMPARE(box->currentText().size() == 1, !completed);
        if (byEnter) {
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->currentText(), item);
            QCOMPARE(box->currentIndex(), index);
        } else {
            QTest::keyClick(Form1, Qt::Key_B, Qt::AltModifier);
            QTRY_COMPARE(Form1->ui.mInp->palette().color(QPalette::Text), colour);
            QCOMPARE(Form1->ui.mOut->palette().color(QPalette::Text), colour);
            QCOMPARE(box->currentText(), item);
            QCOMPARE(box->currentIndex(), index);
        }
    }
    QCOMPARE(box->count(), 7);
}

// The drop-down list is wider than the box: no item's text is cut short.
void WindowTest::colourList_showsEveryItemWhole()
{
    QComboBox* box = Form1->ui.sColor;
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    for (int index = 0; index < box->count(); ++index) {
        const QModelIndex item = box->model()->index(index, 0);
        QVERIFY2(
            list->visualRect(item).width() >= list->sizeHintForIndex(item).width(), qPrintable(box->itemText(index)));
    }
    box->hidePopup();
}

// A dark theme, switched to while Kvadrel runs: each of the seven colours is
// shown as designed, on the designed white list; the help text and the
// Maximum window stay readable; back in the light theme all is as before.
void WindowTest::darkPalette_atRunTime_keepsEveryColourReadable()
{
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35)); // a dark button face, as dark themes have
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    auto colours = [](QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background) {
        return std::pair { widget->palette().color(text), widget->palette().color(background) };
    };
    Form1->ui.sColor->setCurrentIndex(6); // navy, 1:1 on the dark list
    Form1->ui.Button4->click();

    QApplication::setPalette(dark);
    const QColor designed[] = { { 0, 0, 0 }, { 128, 0, 0 }, { 0, 128, 0 }, { 128, 128, 0 }, { 0, 128, 128 },
        { 128, 0, 128 }, { 0, 0, 128 } };
    for (int index : { -1, 0, 1, 2, 3, 4, 5, 6 }) { // -1: as the switch left them
        if (index >= 0) {
            Form1->ui.sColor->setCurrentIndex(index);
            Form1->ui.Button4->click();
        }
        for (QPlainTextEdit* list : { Form1->ui.mInp, Form1->ui.mOut }) {
            const auto [text, background] = colours(list, QPalette::Text, QPalette::Base);
            QCOMPARE(text, designed[index < 0 ? 6 : index]);
            QCOMPARE(background, QColor(Qt::white));
        }
    }
    const auto [helpText, helpBackground] = colours(Form2->ui.Memo1, QPalette::Text, QPalette::Base);
    QVERIFY2(vcl::Contrast(helpText, helpBackground) >= 4.5, qPrintable(helpBackground.name()));
    const QColor face = Form3->palette().color(QPalette::Window);
    QVERIFY2(
        vcl::Contrast(Form3->ui.Label1->palette().color(QPalette::WindowText), face) >= 4.5, qPrintable(face.name()));
    QVERIFY(vcl::Contrast(Form3->ui.lMax->palette().color(QPalette::WindowText), face) >= 3); // large type

    QApplication::setPalette(light);
    QCOMPARE(
        colours(Form1->ui.mInp, QPalette::Text, QPalette::Base), std::pair(designed[6], light.color(QPalette::Base)));
    QCOMPARE(Form2->ui.Memo1->palette().color(QPalette::Base), light.color(QPalette::Midlight));
    QCOMPARE(Form3->palette().color(QPalette::Window), light.color(QPalette::Window));
}

void WindowTest::clock_showsTheLocalesTime()
{
    Form1->ui.lTime->setText(QString());
    QTRY_VERIFY(!Form1->ui.lTime->text().isEmpty());
    const QString shown = Form1->ui.lTime->text();
    const QString now = QString::fromStdString(vcl::TimeToStr(vcl::Time()));
    const QString aSecondAgo = QString::fromStdString(vcl::TimeToStr(vcl::Time() - 1.0 / 86400));
    QVERIFY2(shown == now || shown == aSecondAgo, qPrintable(shown + " / " + now));
    QCOMPARE(Form1->Timer1->interval(), 100);
    QCOMPARE(Form1->ui.lTime->size(), QSize(42, 13)); // a longer text is cut off, not wrapped
    QVERIFY(!Form1->ui.lTime->wordWrap());
}

void WindowTest::help_showsSixteenLinesAndHides()
{
    const QStringList help = lines(Form2->ui.Memo1);
    QCOMPARE(help.size(), 16);
    const QString s17(17, u' '), s21(21, u' ');
    QCOMPARE(help[0], QStringLiteral("Aplikace:   Kvadrel"));
    QVERIFY(help[1].startsWith(QStringLiteral("Autor:        ")) && help[1].size() > 14 && help[1][14] != u' ');
    for (int i = 2; i <= 4; ++i)
        QVERIFY2(help[i].startsWith(s17) && help[i][17] != u' ', qPrintable(help[i]));
    QCOMPARE(help[4].trimmed(), QStringLiteral(KVADREL_WEB_ADDRESS));
    QCOMPARE(help[5], QString());
    QCOMPARE(help[6], QStringLiteral("Návod:     1) Stiskněte tlačítko \"Generuj\" -> Je vypsáno 10 číslic"));
    QCOMPARE(help[7], s21 + QStringLiteral("od  0 do 999"));
    QCOMPARE(help[8], s17 + QStringLiteral("2) Stiskněte tlačítko \"Sestupně\" -> Čísla jsou v druhém "));
    QCOMPARE(help[9], s21 + QStringLiteral("MemoBoxu setřízené"));
    QCOMPARE(help[10], s17 + QStringLiteral("3) Stiskněte tlačítko \"Vzestupně\" -> Čísla jsou v druhém "));
    QCOMPARE(help[11], s21 + QStringLiteral("MemoBoxu setřízené"));
    QCOMPARE(help[12], s17 + QStringLiteral("4) Zvolte barvu (C = černá, H = hnědá, Z = zelená,"));
    QCOMPARE(help[13], s21 + QStringLiteral("O = olovová, T = modro-zelená, F = fialová,"));
    QCOMPARE(help[14], s21 + QStringLiteral("M = Tmavě modrá ) a stiskněte tlačítko \"Barva\""));
    QCOMPARE(help[15], s21);

    // F1 twice leaves one help window, with the help text focused.
    press(Form1->ui.Button1, QKeyCombination(Qt::Key_F1));
    QTRY_COMPARE(QApplication::activeWindow(), Form2);
    activateMainWindow();
    press(Form1->ui.Button1, QKeyCombination(Qt::Key_F1));
    QTRY_COMPARE(QApplication::activeWindow(), Form2);
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TForm2*>(w); }), 1);
    QCOMPARE(QApplication::focusWidget(), Form2->ui.Memo1);

    // "Zpět" (Alt+Z), Esc, Enter and the close box each hide it; it comes back on F1.
    const std::function<void()> hides[] = {
        [] { QTest::keyClick(Form2, Qt::Key_Z, Qt::AltModifier); },
        [] { QTest::keyClick(Form2->ui.Memo1, Qt::Key_Escape); },
        [] { QTest::keyClick(Form2->ui.Memo1, Qt::Key_Return); },
        [] { Form2->close(); },
    };
    for (const auto& hide : hides) {
        QVERIFY(Form2->isVisible());
        hide();
        QTRY_VERIFY(!Form2->isVisible()); // Alt+Z presses the button after a moment
        QVERIFY(Form1->isVisible());
        activateMainWindow();
        press(Form1->ui.Button1, QKeyCombination(Qt::Key_F1));
    }
    Form2->close();
}

// F10 enters the menu bar with its first menu highlighted, as on Windows and
// in the page, and leaves it again; so does Alt alone. While a screen reader
// listens, Qt's accessibility bridge delivers each key again as a copy that
// is not spontaneous (QTest's keys are): a copy of Alt alone does nothing.
void WindowTest::menuBar_F10EntersAndLeaves_aCopyOfAltAloneDoesNothing()
{
    activateMainWindow();
    QMenuBar* bar = Form1->ui.MainMenu1;
    for (const Qt::Key key : { Qt::Key_F10, Qt::Key_Alt }) {
        press(Form1->ui.Button2, QKeyCombination(key));
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), Form1->ui.Akce1->menuAction());
        QVERIFY(!Form1->ui.Akce1->isVisible()); // highlighted, not opened
        QTest::keyClick(bar, key);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->ui.Button2);
    }

    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent copy(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(Form1->ui.Button2, &copy); // delivered at once
    }
    QVERIFY(!bar->hasFocus());
    QCOMPARE(QApplication::focusWidget(), Form1->ui.Button2);
}

enum class HelpState { Hidden, Behind, Minimised };
Q_DECLARE_METATYPE(HelpState)

void WindowTest::help_comesBackFromAnyState_data()
{
    QTest::addColumn<HelpState>("state");
    QTest::addColumn<Trigger>("trigger");
    for (auto [name, state] : { std::pair { "hidden", HelpState::Hidden }, { "behind", HelpState::Behind },
             { "minimised", HelpState::Minimised } }) {
        QTest::addRow("F1, %s", name) << state
                                      << Trigger([this] { press(Form1->ui.Button1, QKeyCombination(Qt::Key_F1)); });
        QTest::addRow("menu, %s", name) << state << Trigger([] { Form1->ui.Npovda2->trigger(); });
    }
}

// F1 and the menu item bring the one help window back, restored, in front and
// with the keyboard, whatever became of it.
void WindowTest::help_comesBackFromAnyState()
{
    QFETCH(HelpState, state);
    QFETCH(Trigger, trigger);
    Form1->ui.Npovda2->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), Form2);
    if (state == HelpState::Hidden)
        Form2->close();
    if (state == HelpState::Minimised) {
        Form2->showMinimized();
        QTRY_VERIFY(Form2->isMinimized());
    }
    activateMainWindow();

    trigger();

    QTRY_COMPARE(QApplication::activeWindow(), Form2);
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form2->isMinimized());
    QCOMPARE(QApplication::focusWidget(), Form2->ui.Memo1);
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TForm2*>(w); }), 1);
    Form2->close();
}

// The window system is told that the help and Maximum windows belong to the
// main window (a Wayland compositor otherwise places a modal one anywhere and
// lets it fall behind the window it blocks); they stay windows of their own.
void WindowTest::dialogs_areTheMainWindowsOwnAtTheirDesignedPlaces()
{
    auto check = [](QDialog* dialog, const QString& title, QPoint place) {
        QVERIFY(dialog->isWindow());
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), Form1->windowHandle());
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->pos(), place);
    };
    Form1->ui.Npovda2->trigger();
    check(Form2, QStringLiteral("Nápověda"), QPoint(192, 110));
    Form2->close();
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        const auto closing = qScopeGuard([] { Form3->close(); }); // a failed check returns early
        check(Form3, QStringLiteral("Maximum"), QPoint(192, 107));
        // The window system gives the blocked main window the keyboard (a
        // click on it): the Maximum window takes it back.
        Form1->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), Form3->windowHandle());
        checked = !QTest::currentTestFailed();
    });
    Form1->ui.Akce21->trigger();
    QVERIFY(checked);
}

void WindowTest::web_opensTheAddressFromMenuKeyAndHelp()
{
    recorder.opened.clear();
    activateMainWindow();
    press(Form1->ui.mInp, QKeyCombination(Qt::Key_F2));
    Form1->ui.Web1->trigger();
    Form2->ui.Button9->click();
    const QUrl address(QStringLiteral(KVADREL_WEB_ADDRESS));
    QCOMPARE(recorder.opened, QList<QUrl>({ address, address, address }));
}

// A command that fails: its handler throws from inside Qt's event delivery.
class FailingCommand : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw vcl::Exception("Příkaz selhal");
        return QObject::event(event);
    }
};

void WindowTest::thrownException_isShownAndTheProgramGoesOn()
{
    FailingCommand command;
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown = box->windowTitle() + u'|' + box->text();
        box->accept();
    });
    QEvent failure(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&command, &failure), false);
    QCOMPARE(shown, QStringLiteral("Kvadrel|Příkaz selhal"));
    Form1->ui.Button2->click(); // the program goes on
    QCOMPARE(lines(Form1->ui.mOut), sorted(lines(Form1->ui.mInp), true));
}

// Runs act and closes the message box it shows; returns the box's title and
// text, or nothing when no box came.
QString WindowTest::answerMessageBox(const std::function<void()>& act)
{
    QString shown;
    QTimer closer;
    closer.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + u'|' + box->text();
            box->accept();
        }
    });
    closer.start(10);
    act();
    closer.stop();
    return shown;
}

// How an accessibility client breaks the read-only input list (Qt's text
// interface lets it edit one): a line that is no number, or one line less.
using Edit = std::function<void(QTextDocument*)>;
Q_DECLARE_METATYPE(Edit)

void WindowTest::editedInputList_commandFailsVisiblyAndChangesNothing_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("message");
    auto lineBecomes = [](int line, const QString& text) {
        return Edit([line, text](QTextDocument* document) {
            QTextCursor cursor(document->findBlockByNumber(line));
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(text);
        });
    };
    const Edit lastLineGone = [](QTextDocument* document) {
        QTextCursor cursor(document->findBlockByNumber(8));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    };
    const QString letters = QStringLiteral("'abc3' není platné celé číslo");
    QTest::newRow("ascending button") << lineBecomes(4, "abc3") << Trigger([] { Form1->ui.Button2->click(); })
                                      << letters;
    QTest::newRow("ascending Ctrl+Ins") << lineBecomes(4, "abc3")
                                        << Trigger([this] { press(Form1->ui.Button1, Qt::CTRL | Qt::Key_Insert); })
                                        << letters;
    QTest::newRow("descending menu over 1000")
        << lineBecomes(9, "1000") << Trigger([] { Form1->ui.Sestupn1->trigger(); })
        << QStringLiteral("'1000' není číslo od 0 do 999");
    QTest::newRow("generate button, a line gone") << lastLineGone << Trigger([] { Form1->ui.Button1->click(); })
                                                  << QStringLiteral("Seznam čísel nemá deset řádků");
}

// The command fails as a whole: its error is shown, the table and both lists
// stay as they were, and the average is still the average of what was drawn.
void WindowTest::editedInputList_commandFailsVisiblyAndChangesNothing()
{
    QFETCH(Edit, edit);
    QFETCH(Trigger, trigger);
    QFETCH(QString, message);
    Form1->ui.Button1->click();
    Form1->ui.Button3->click();
    const QString drawn = Form1->ui.mInp->toPlainText();
    const std::vector<int> table(std::begin(workbench::cisla), std::end(workbench::cisla));
    edit(Form1->ui.mInp->document());
    const QString edited = Form1->ui.mInp->toPlainText();
    const QStringList output = lines(Form1->ui.mOut);

    QString shown;
    QVERIFY_THROWS_NO_EXCEPTION(shown = answerMessageBox(trigger));

    QCOMPARE(shown, QStringLiteral("Kvadrel|") + message);
    QCOMPARE(std::vector<int>(std::begin(workbench::cisla), std::end(workbench::cisla)), table);
    QCOMPARE(Form1->ui.mInp->toPlainText(), edited);
    QCOMPARE(lines(Form1->ui.mOut), output);
    Form1->ui.Button6->click();
    QStringList average = blankLines;
    average[0] = QString::fromStdString(vcl::FloatToStr(0.1L * std::accumulate(table.begin(), table.begin() + 10, 0)));
    QCOMPARE(lines(Form1->ui.mOut), average);
    Form1->ui.mInp->setPlainText(drawn);
}

void WindowTest::handlerException_isShownWhereItIsConnected_data()
{
    QTest::addColumn<Trigger>("fail");
    QTest::addColumn<QString>("message");
    QTest::newRow("the program's") << Trigger([] { throw vcl::EConvertError("'x' není platné celé číslo"); })
                                   << QStringLiteral("'x' není platné celé číslo");
    QTest::newRow("the library's") << Trigger([] { throw std::runtime_error("disk full"); })
                                   << QStringLiteral("Neznámá chyba (disk full)");
    QTest::newRow("not an exception") << Trigger([] { throw 42; }) << QStringLiteral("Neznámá chyba");
}

// What a handler throws stops at its connection: the signal's sender sees no
// exception (Qt's signal code must not be unwound), the user sees the message.
void WindowTest::handlerException_isShownWhereItIsConnected()
{
    QFETCH(Trigger, fail);
    QFETCH(QString, message);
    QAction command;
    connect(&command, &QAction::triggered, this, vcl::Guarded(fail));
    QString shown;
    QVERIFY_THROWS_NO_EXCEPTION(shown = answerMessageBox([&] { command.trigger(); }));
    QCOMPARE(shown, QStringLiteral("Kvadrel|") + message);
}

void WindowTest::closingTheMainWindow_endsTheProgramWithHelpOpen()
{
    Form1->ui.Npovda2->trigger();
    QVERIFY(Form2->isVisible());
    QTimer::singleShot(0, Form1, [] { Form1->ui.Konec1->trigger(); });
    QTimer watchdog;
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(vcl::Application->exec(), 0);
    QVERIFY(!Form1->isVisible());
}

void WindowTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

int main(int argc, char* argv[])
{
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->Title = QStringLiteral("Kvadrel");
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    vcl::Application->CreateForm(Form3);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
