// SPDX-FileCopyrightText: 2026 VOLTRIX developers
// SPDX-License-Identifier: MIT
#include "platform/Sleep.h"

#include <QThread>

void Sleep(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
