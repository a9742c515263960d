// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long to wait for something that takes at most `ms` on a quiet machine:
// stretched by the load, as a machine whose runnable processes outnumber its
// cores gives each of them less of its time. The desktop suites' harness has
// the same rule (tests/system/harness.py, bound).
import os from 'node:os';

// Whole milliseconds, as timers take them.
export const bound = (ms) => Math.ceil(ms * Math.max(1, os.loadavg()[0] / os.cpus().length));
