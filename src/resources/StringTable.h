#pragma once

#include <QString>

// The text of string resource nID; empty when there is none.
QString LoadResourceString(unsigned nID);

// Field `index` of a document string (string 3): its line-feed separated fields in order.
QString DocumentStringField(unsigned nID, int index);
