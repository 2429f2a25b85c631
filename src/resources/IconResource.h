#pragma once

#include <QIcon>

// Icon nID: 2 the application's, 3 a log window's. Null for any other number.
QIcon IconResource(unsigned nID);
