/*
 * Builds a dialog at a set position, with its size locked and two labels coloured.
 */
#include "Unit3.h"

#include "Forms.h"

TForm3* Form3 = nullptr;

TForm3::TForm3()
{
    ui.setupUi(this);
    vcl::UseDesignedFonts(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    // Locks the size that setupUi has left, so it must follow it.
    setFixedSize(size());
    move(192, 107);
    ui.Label1->adjustSize(); // the caption label sizes itself to its text
    vcl::SetFontColor(ui.Label1, vcl::clPurple);
    vcl::SetFontColor(ui.lMax, vcl::clRed);
}
