// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// `history [--json] FILE.log`: the log's history on `out`, one record a line (after the line
// that says where a history begins that does not start with the log's creation), or as JSON.
// A change made outside TRESSLIN since the last record shows as its own last record.
int RunHistory(const QString& logPath, bool bJson, QByteArray& out, QByteArray& err);

// `verify FILE.log`: "intact" and exitWhole when the chain holds and the lists are what the last
// record says; each difference and exitFindings when not; exitRefused when the log has no
// history that can be read.
int RunVerify(const QString& logPath, QByteArray& out, QByteArray& err);
