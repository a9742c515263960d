// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the three windows, in the language the environment chooses
// (LANGUAGE), measured in its control's designed font (pixel sizes, so 96
// dpi whatever the screen): the windows keep their designed sizes in every
// language, so each text must fit as designed. Prints each measure. Qt's own
// texts, a text field's context menu, speak the same language.
#include "Forms.h"
#include "Language.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <cstdio>
#include <memory>

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void languageChosen_isTheOneAskedFor();
    void captions_fitTheirButtons();
    void labels_fitTheirDesignedWidth();
    void colourBoxsStartText_fitsItsField();
    void helpLines_fitTheHelpWithoutScrolling();
    void menuBar_fitsOneLine();
    void qtsOwnTexts_speakTheLanguage();

private:
    static bool fits(const QString& text, const QFont& font, int room);
};

bool TextFitTest::fits(const QString& text, const QFont& font, int room)
{
    const int width = QFontMetrics(font).horizontalAdvance(text);
    std::printf("%4d of %4d  %s\n", width, room, qPrintable(text));
    return width <= room;
}

void TextFitTest::languageChosen_isTheOneAskedFor()
{
    QCOMPARE(vcl::UserLanguage(), qEnvironmentVariable("KVADREL_LANGUAGE"));
}

void TextFitTest::captions_fitTheirButtons()
{
    // The main window's own controls are its central widget's; the other
    // windows, its children too, are measured apart.
    for (QWidget* form : { Form1->centralWidget(), static_cast<QWidget*>(Form2) }) {
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            const QStyle* style = button->style();
            const int room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            QVERIFY2(fits(QString(button->text()).remove(u'&'), button->font(), room), qPrintable(button->text()));
        }
    }
}

// The clock and the maximum show numbers, not texts.
void TextFitTest::labels_fitTheirDesignedWidth()
{
    for (const QLabel* label : { Form1->ui.Label2, Form1->ui.Label3, Form3->ui.Label1 })
        QVERIFY2(fits(label->text(), label->font(), label->width()), qPrintable(label->text()));
}

void TextFitTest::colourBoxsStartText_fitsItsField()
{
    const QComboBox* box = Form1->ui.sColor;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(fits(box->currentText(), box->font(), field.width() - 4), qPrintable(box->currentText()));
}

void TextFitTest::helpLines_fitTheHelpWithoutScrolling()
{
    const QPlainTextEdit* memo = Form2->ui.Memo1;
    const int room = memo->width() - 2 * memo->frameWidth()
        - memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo)
        - 2 * qCeil(memo->document()->documentMargin());
    const QStringList lines = memo->toPlainText().split(u'\n');
    QVERIFY(lines.size() <= 16);
    for (const QString& line : lines)
        QVERIFY2(fits(line, memo->font(), room), qPrintable(line));
}

void TextFitTest::menuBar_fitsOneLine()
{
    const QMenuBar* bar = Form1->menuBar();
    QVERIFY(bar->sizeHint().width() <= 410);
    QCOMPARE(bar->heightForWidth(410), bar->sizeHint().height());
}

void TextFitTest::qtsOwnTexts_speakTheLanguage()
{
    // Each language's word for Qt's "&Copy", from Qt's catalogue or Qt's own.
    const QHash<QString, QString> copy { { QStringLiteral("cs"), QStringLiteral("Kopírovat") },
        { QStringLiteral("en"), QStringLiteral("Copy") } };
    const QString language = qEnvironmentVariable("KVADREL_LANGUAGE");
    QVERIFY2(copy.contains(language), "the language's word for Copy belongs in the table");
    const std::unique_ptr<QMenu> menu(Form1->ui.sColor->lineEdit()->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text().section(u'\t', 0, 0).remove(u'&');
    QVERIFY2(items.contains(copy[language]), qPrintable(items.join(u", ")));
}

int main(int argc, char* argv[])
{
    vcl::LoadLanguage(vcl::UserLanguage());
    vcl::TApplication application(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->CreateForm(Form1);
    vcl::Application->CreateForm(Form2);
    vcl::Application->CreateForm(Form3);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TextFitTest.moc"
