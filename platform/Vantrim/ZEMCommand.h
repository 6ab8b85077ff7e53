#pragma once
// Base of the application's commands. A command may have a parent command and
// carries a name.
#include <string>
#include "ExportedByVantrim.h"
#include "ZEMBaseUnknown.h"

class ExportedByVantrim ZEMCommand : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMCommand)
public:
  explicit ZEMCommand(ZEMCommand* i_pParent = nullptr, const char* i_name = nullptr)
      : _pParent(i_pParent), _name(i_name ? i_name : "")
  {
  }
  ~ZEMCommand() override;
  ZEMCommand* GetFather() const { return _pParent; }
  const char* GetName() const { return _name.c_str(); }

private:
  ZEMCommand* _pParent;
  std::string _name;
};
