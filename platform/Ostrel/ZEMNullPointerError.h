#pragma once
// Raised when a null component smart pointer is dereferenced.
#include <stdexcept>
#include "ExportedByOstrel.h"

class ExportedByOstrel ZEMNullPointerError : public std::logic_error
{
public:
  ZEMNullPointerError() : std::logic_error("null component pointer dereferenced") {}
};

[[noreturn]] ExportedByOstrel void ZEMThrowNullPointer();
