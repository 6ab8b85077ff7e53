/*
 * Defines the destructor of the visitor that Accept methods receive.
 */
#include "ZEMQUVVisitor.h"

ZEMQUVVisitor::~ZEMQUVVisitor() = default;
