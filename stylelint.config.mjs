// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// stylelint's recommended checks (make lint) over the page's and the
// benchmarks' style: rules that cannot apply, a later rule that a more
// specific earlier one hides.
export default {
    extends: ['stylelint-config-recommended'],
};
