// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Maximum window: the largest of the ten numbers, shown modally.
#pragma once

#include "Forms.h"

class TForm3 : public vcl::TForm {
public:
    TForm3();

    void OnCommand(vcl::TSender Sender) override;
};

extern TForm3* Form3;
