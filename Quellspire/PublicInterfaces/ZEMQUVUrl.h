#pragma once
// URL value of the framework: the value type of "ZEMQUVUrl" properties.
//
// A URL is built once, from its text or from its seven parts, and never
// changes afterwards. Construction splits the text into parts, checks each
// part against the URL grammar (scheme, user information, host, port, path,
// query, fragment), records a readable error text for everything it refuses
// and, when nothing was refused, rebuilds the URL text from the parts in its
// canonical form. Bad input never throws nor reports: callers decide from
// IsValid and IsPartValid.
//
// Two shapes exist: without part tables (a default URL, a URL made from empty
// input) and with part tables, which hold all seven parts; a refused part
// keeps the empty string.
//
// The character classes and address grammars are public statics so that
// other code can check a piece of text the same way. The checks that can fail
// append a readable explanation to the caller's error string, without any
// separator.
#include "ExportedByBrannox.h"
#include "ZEMQUVHashMap.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVUrl
{
public:
  // The parts of a URL, numbered as in the part tables.
  enum URLPart
  {
    SCHEME = 0,
    USERINFO = 1,
    HOST = 2,
    PORT = 3,
    PATH = 4,
    QUERY = 5,
    FRAGMENT = 6
  };

  // Empty URL text, empty error text, no part tables (valid, yet every part
  // answers "URL is empty." as its error).
  ZEMQUVUrl();
  // Parses and validates i_url; the empty text gives the error "URL is empty."
  // and no part tables. A refused text is kept as the URL text; an accepted
  // one is rebuilt from its parts.
  explicit ZEMQUVUrl(const ZEMUnicodeString& i_url);
  // Validates the seven parts in order; when all are accepted the URL text is
  // built from them, otherwise it stays empty. Seven empty parts give the
  // error "URL is empty." and no part tables.
  ZEMQUVUrl(const ZEMUnicodeString& i_scheme, const ZEMUnicodeString& i_userInfo, const ZEMUnicodeString& i_host,
            const ZEMUnicodeString& i_port, const ZEMUnicodeString& i_path, const ZEMUnicodeString& i_query,
            const ZEMUnicodeString& i_fragment);
  // Exact copies: texts, part texts and part errors (or no part tables).
  ZEMQUVUrl(const ZEMQUVUrl& i_other);
  ZEMQUVUrl& operator=(const ZEMQUVUrl& i_other);
  virtual ~ZEMQUVUrl();

  // Compare the URL texts only.
  unsigned char operator==(const ZEMQUVUrl& i_other) const;
  unsigned char operator!=(const ZEMQUVUrl& i_other) const;

  const ZEMUnicodeString& GetURL() const { return _url; }
  // Every error of the construction, in the order found; empty when valid.
  const ZEMUnicodeString& GetErrorMsg() const { return _errorMsg; }
  unsigned char IsValid() const;
  // The part's stored text; empty for a refused part or without part tables.
  ZEMUnicodeString GetPart(URLPart i_part) const;
  unsigned char HasPart(URLPart i_part) const;
  // The last error entry of the part; "URL is empty." without part tables.
  ZEMUnicodeString GetPartErrorMsg(URLPart i_part) const;
  unsigned char IsPartValid(URLPart i_part) const;
  // "//" + user information and "@" + host + ":" and port, each piece only
  // when stored and not empty.
  ZEMUnicodeString GetAuthority() const;
  // The URL text after the scheme's ":" when a scheme is stored, else the
  // whole URL text.
  ZEMUnicodeString GetRelativeURL() const;

  // Character classes.
  // One of ! $ & ' ( ) * + , ; =
  static unsigned char IsSubDelim(const ZEMUnicodeChar& i_char);
  // A letter, a digit, or one of - . _ ~
  static unsigned char IsUnreserved(const ZEMUnicodeChar& i_char);
  // 0-9, A-F, a-f
  static unsigned char IsHexadecimal(const ZEMUnicodeChar& i_char);

  // Address pieces.
  // 1 to 3 digits without leading "0", value below 256.
  static unsigned char IsDecOctet(const ZEMUnicodeString& i_text);
  // Hexadecimal characters only, exactly 4 of them (i_allowShort 0) or 1 to 4.
  static unsigned char IsH16(const ZEMUnicodeString& i_text, unsigned char i_allowShort);
  // Without ":", an IPv4 address; with ":", 4 hexadecimals on each side of the
  // first ":".
  static unsigned char IsLS32(const ZEMUnicodeString& i_text);

  // Grammars; on failure each appends its explanation to io_error.
  static unsigned char IsIPV4Address(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error);
  static unsigned char IsIPV6Address(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error);
  static unsigned char IsIPVFutureAddress(const ZEMUnicodeString& i_address, ZEMUnicodeString& io_error);
  static unsigned char IsHostname(const ZEMUnicodeString& i_hostname, ZEMUnicodeString& io_error);
  static unsigned char IsQueryAndFragment(const ZEMUnicodeString& i_text, ZEMUnicodeString& io_error);

private:
  typedef ZEMQUVHashMap<int, ZEMUnicodeString> PartMap;

  // "\n" + message, appended to the error text.
  void AddGlobalError(const ZEMUnicodeString& i_message);
  // "\n\t" + part name + " [" + text + "] : " + message: stored as the part's
  // error and appended to the error text.
  void AddPartError(URLPart i_part, ZEMUnicodeString i_text, const ZEMUnicodeString& i_message);
  // Creates both part tables with the seven keys.
  void Init();
  // 0: the part texts, 1: the part errors.
  void InitMapWithPartsKeys(int i_map);
  // No part tables.
  int IsEmpty() const;
  // Validates one part and stores its text when it is accepted.
  void ParsePart(int i_part, const ZEMUnicodeString& i_text);
  void URLToParts();
  void PartsToURL();
  // The authority of URLToParts (without "//"); answers whether the walk goes on.
  int AuthorityToParts(ZEMUnicodeString i_authority, const ZEMUnicodeString& i_rest);
  void CopyFrom(const ZEMQUVUrl& i_other);

  ZEMUnicodeString _url;
  ZEMUnicodeString _errorMsg;
  PartMap _parts;
  PartMap _partErrors;
};
