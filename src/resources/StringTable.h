#pragma once

#include <QString>

// The text of string resource nID; empty when there is none.
QString LoadResourceString(unsigned nID);
