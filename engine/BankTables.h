#pragma once
// The four puzzle banks as constant data; each table lives in a file that tools/bankgen writes.

#include "engine/BankDraw.h"

extern const BankTable kEasyBank;
extern const BankTable kIntermediateBank;
extern const BankTable kAdvancedBank;
extern const BankTable kGeniusBank;
