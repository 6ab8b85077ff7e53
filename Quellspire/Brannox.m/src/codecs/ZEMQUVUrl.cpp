// The URL value: splitting a text into parts, the rules of each part, the
// rebuilt canonical text and the queries.
#include "ZEMQUVUrl.h"

#include <string_view>

#include "ZEMQUVCheck.h"
#include "codecs/ZEMQUVUrlGrammar.h"

using namespace ZEMQUVUrlGrammar;

namespace {

constexpr int kPartCount = 7;

// The names that error entries give the parts, by part number.
const char* const kPartNames[kPartCount] = {"SHEME", "USERINFO", "HOST", "PORT", "PATH", "QUERY", "FRAGMENT"};

const char* const kUrlIsEmpty = "URL is empty.";
const char* const kNotEntirelyParsed = "URL parsing cannot continue. URL not entirely parsed.";

bool IsPartNumber(int i_part)
{
  return i_part >= 0 && i_part < kPartCount;
}

void ReportBadPart()
{
  CheckFailure__("This URL part does not exist.", __FILE__, __LINE__);
}

// Position of the first character of i_set in i_text, or its length.
int FirstOf(const ZEMUnicodeString& i_text, std::u16string_view i_set)
{
  const int length = i_text.GetLengthInChar();
  for (int i = 0; i < length; ++i)
    if (i_set.find(i_text[i]) != std::u16string_view::npos) return i;
  return length;
}

// The message of a character refused in the user information or the path;
// i_allowed lists the extra characters as the message names them.
ZEMUnicodeString UnauthorizedMessage(const ZEMUnicodeString& i_text, int i_at, const char* i_allowed)
{
  return ZEMUnicodeString("Unauthorized character \"") + CharQuote(i_text, i_at) +
         "\". Characters must be subdelimiters (" + SubDelimDescription() + "), unreserved characters (" +
         UnreservedDescription() + "), " + i_allowed + " or a (\"%\" hexadecimal hexadecimal) set or characters.";
}

ZEMUnicodeString BadPercentMessage(const ZEMUnicodeString& i_text, int i_at)
{
  return ZEMUnicodeString("Character \"%\" must be followed by two hexadecimal numbers in \"") +
         PercentQuote(i_text, i_at) + "\".";
}

} // namespace

ZEMQUVUrl::ZEMQUVUrl() = default;

ZEMQUVUrl::ZEMQUVUrl(const ZEMUnicodeString& i_url)
{
  if (i_url.IsNull()) {
    AddGlobalError(kUrlIsEmpty);
    return;
  }
  _url = i_url;
  Init();
  URLToParts();
  if (_errorMsg.IsNull()) PartsToURL();
}

ZEMQUVUrl::ZEMQUVUrl(const ZEMUnicodeString& i_scheme, const ZEMUnicodeString& i_userInfo,
                     const ZEMUnicodeString& i_host, const ZEMUnicodeString& i_port, const ZEMUnicodeString& i_path,
                     const ZEMUnicodeString& i_query, const ZEMUnicodeString& i_fragment)
{
  const ZEMUnicodeString* parts[kPartCount] = {&i_scheme, &i_userInfo, &i_host,    &i_port,
                                               &i_path,   &i_query,    &i_fragment};
  bool allEmpty = true;
  for (const ZEMUnicodeString* pPart : parts)
    allEmpty = allEmpty && pPart->IsNull();
  if (allEmpty) {
    AddGlobalError(kUrlIsEmpty);
    return;
  }
  Init();
  for (int part = 0; part < kPartCount; ++part)
    ParsePart(part, *parts[part]);
  if (_errorMsg.IsNull()) PartsToURL();
}

ZEMQUVUrl::ZEMQUVUrl(const ZEMQUVUrl& i_other)
{
  CopyFrom(i_other);
}

ZEMQUVUrl& ZEMQUVUrl::operator=(const ZEMQUVUrl& i_other)
{
  if (this != &i_other) CopyFrom(i_other);
  return *this;
}

ZEMQUVUrl::~ZEMQUVUrl() = default;

void ZEMQUVUrl::CopyFrom(const ZEMQUVUrl& i_other)
{
  _url = i_other._url;
  _errorMsg = i_other._errorMsg;
  // The tables cannot be copied whole; they only ever hold the seven keys.
  _parts.RemoveAll();
  _partErrors.RemoveAll();
  for (int part = 0; part < kPartCount; ++part) {
    if (const ZEMUnicodeString* pText = i_other._parts.Locate(part)) _parts.Set(part, *pText);
    if (const ZEMUnicodeString* pError = i_other._partErrors.Locate(part)) _partErrors.Set(part, *pError);
  }
}

unsigned char ZEMQUVUrl::operator==(const ZEMQUVUrl& i_other) const
{
  return _url == i_other._url ? 1 : 0;
}

unsigned char ZEMQUVUrl::operator!=(const ZEMQUVUrl& i_other) const
{
  return _url != i_other._url ? 1 : 0;
}

unsigned char ZEMQUVUrl::IsValid() const
{
  return _errorMsg.IsNull() ? 1 : 0;
}

ZEMUnicodeString ZEMQUVUrl::GetPart(URLPart i_part) const
{
  const ZEMUnicodeString* pText = _parts.Locate(static_cast<int>(i_part));
  return pText ? *pText : ZEMUnicodeString();
}

unsigned char ZEMQUVUrl::HasPart(URLPart i_part) const
{
  const ZEMUnicodeString* pText = _parts.Locate(static_cast<int>(i_part));
  return pText && !pText->IsNull() ? 1 : 0;
}

ZEMUnicodeString ZEMQUVUrl::GetPartErrorMsg(URLPart i_part) const
{
  if (IsEmpty()) return ZEMUnicodeString(kUrlIsEmpty);
  const ZEMUnicodeString* pError = _partErrors.Locate(static_cast<int>(i_part));
  return pError ? *pError : ZEMUnicodeString();
}

unsigned char ZEMQUVUrl::IsPartValid(URLPart i_part) const
{
  return GetPartErrorMsg(i_part).IsNull() ? 1 : 0;
}

ZEMUnicodeString ZEMQUVUrl::GetAuthority() const
{
  ZEMUnicodeString authority("//");
  if (HasPart(USERINFO) && IsPartValid(USERINFO)) authority += GetPart(USERINFO) + "@";
  if (HasPart(HOST) && IsPartValid(HOST)) authority += GetPart(HOST);
  if (HasPart(PORT) && IsPartValid(PORT)) authority += ZEMUnicodeString(":") + GetPart(PORT);
  return authority;
}

ZEMUnicodeString ZEMQUVUrl::GetRelativeURL() const
{
  if (!HasPart(SCHEME)) return _url;
  const int colon = _url.SearchChar(u':');
  // A URL built from refused parts has a scheme but no text.
  return colon < 0 ? _url : _url.SubString(colon + 1);
}

void ZEMQUVUrl::AddGlobalError(const ZEMUnicodeString& i_message)
{
  _errorMsg += ZEMUnicodeString("\n") + i_message;
}

void ZEMQUVUrl::AddPartError(URLPart i_part, ZEMUnicodeString i_text, const ZEMUnicodeString& i_message)
{
  const int part = static_cast<int>(i_part);
  const bool known = IsPartNumber(part);
  if (!known) ReportBadPart();
  const ZEMUnicodeString entry =
      ZEMUnicodeString("\n\t") + (known ? kPartNames[part] : "") + " [" + i_text + "] : " + i_message;
  if (known) _partErrors.Set(part, entry);
  _errorMsg += entry;
}

void ZEMQUVUrl::Init()
{
  InitMapWithPartsKeys(0);
  InitMapWithPartsKeys(1);
}

void ZEMQUVUrl::InitMapWithPartsKeys(int i_map)
{
  PartMap* pMap = i_map == 0 ? &_parts : i_map == 1 ? &_partErrors : nullptr;
  if (!pMap) return;
  for (int part = 0; part < kPartCount; ++part)
    pMap->Set(part, ZEMUnicodeString());
}

int ZEMQUVUrl::IsEmpty() const
{
  return _parts.GetSize() == 0 && _partErrors.GetSize() == 0 ? 1 : 0;
}

void ZEMQUVUrl::ParsePart(int i_part, const ZEMUnicodeString& i_text)
{
  if (!IsPartNumber(i_part)) {
    ReportBadPart();
    return;
  }
  const URLPart part = static_cast<URLPart>(i_part);
  const int length = i_text.GetLengthInChar();
  bool accepted = true;
  auto refuse = [&](const ZEMUnicodeString& i_message) {
    AddPartError(part, i_text, i_message);
    accepted = false;
  };

  switch (part) {
  case SCHEME:
    if (length == 0) {
      refuse("A non-empty scheme is required.");
    } else if (!IsAsciiAlpha(i_text[0])) {
      refuse("First character must be alphabetic.");
    } else {
      for (int i = 1; i < length; ++i) {
        const ZEMUnicodeChar c = i_text[i];
        if (IsAsciiAlpha(c) || IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.') continue;
        refuse("Characters must be alphabetic, digital, \"+\", \"-\" or \".\".");
        break;
      }
    }
    break;

  case USERINFO: {
    const ScanResult scan = Scan(i_text, u":");
    if (scan.stop == ScanStop::BadPercent)
      refuse(BadPercentMessage(i_text, scan.at));
    else if (scan.stop == ScanStop::BadChar)
      refuse(UnauthorizedMessage(i_text, scan.at, "\":\""));
    break;
  }

  case HOST:
    if (i_text[0] != u'[') {
      ZEMUnicodeString error;
      if (!IsIPV4Address(i_text, error) && !IsHostname(i_text, error)) {
        refuse("Your hostname or IPV4 address is not correct. If you meant to provide an IPV6 or higher address, "
               "please use \"[...]\"");
        refuse(error);
      }
    } else if (length < 2 || i_text[length - 1] != u']') {
      refuse("If host begins with \"[\", it must finish with \"]\".");
    } else {
      const ZEMUnicodeString address = i_text.SubString(1, length - 2);
      ZEMUnicodeString error;
      if (i_text[1] == u'v') {
        if (!IsIPVFutureAddress(address, error)) {
          refuse("You did not provide a correct IP version N, N>6 address in your \"[v...]\".");
          refuse(error);
        }
      } else if (!IsIPV6Address(address, error)) {
        refuse("You did not provide a correct IPV6 address in your \"[...]\".");
        refuse(error);
      }
    }
    break;

  case PORT:
    for (int i = 0; i < length; ++i)
      if (!IsAsciiDigit(i_text[i])) {
        refuse("Port must contain only digits.");
        break;
      }
    break;

  case PATH: {
    // Only the accepted parts count: a refused part stored nothing.
    const bool authority = HasPart(USERINFO) || HasPart(HOST) || HasPart(PORT);
    if (!authority && length >= 2 && i_text[0] == u'/' && i_text[1] == u'/') {
      refuse("The path of the URL cannot begin with \"//\" if the authority (user info, host and port) is empty.");
    } else if (authority && length > 0 && i_text[0] != u'/') {
      refuse("The path of the URL must begin with \"/\" or be empty if there is an authority (user info, host or "
             "port).");
    } else {
      const ScanResult scan = Scan(i_text, u":@/");
      if (scan.stop == ScanStop::BadPercent)
        refuse(BadPercentMessage(i_text, scan.at));
      else if (scan.stop == ScanStop::BadChar)
        refuse(UnauthorizedMessage(i_text, scan.at, "\"/\", \"@\", \":\""));
    }
    break;
  }

  case QUERY:
  case FRAGMENT: {
    ZEMUnicodeString error;
    if (!IsQueryAndFragment(i_text, error)) refuse(error);
    break;
  }
  }

  if (accepted) _parts.Set(i_part, i_text);
}

void ZEMQUVUrl::URLToParts()
{
  ZEMUnicodeString rest = _url;

  // Scheme: up to the first ":".
  const int colon = rest.SearchChar(u':');
  if (colon >= 0) {
    ParsePart(SCHEME, rest.SubString(0, colon));
    rest = rest.SubString(colon + 1);
  } else {
    AddGlobalError("No scheme delimiter \":\" found.");
  }

  // Authority: after "//", up to the first "/", "?" or "#".
  if (rest[0] == u'/' && rest[1] == u'/') {
    rest = rest.SubString(2);
    const int end = FirstOf(rest, u"/?#");
    const ZEMUnicodeString authority = rest.SubString(0, end);
    rest = rest.SubString(end);
    if (authority.IsNull())
      AddGlobalError("\"//\" cannot be present if authority is empty.");
    else if (!AuthorityToParts(authority, rest))
      return;
  }

  // Path, then query and fragment.
  const int pathEnd = FirstOf(rest, u"?#");
  ParsePart(PATH, rest.SubString(0, pathEnd));
  rest = rest.SubString(pathEnd);
  if (rest[0] == u'?') {
    const int hash = rest.SearchChar(u'#');
    ParsePart(QUERY, rest.SubString(1, hash < 0 ? -1 : hash - 1));
    rest = hash < 0 ? ZEMUnicodeString() : rest.SubString(hash);
  }
  if (rest[0] == u'#') ParsePart(FRAGMENT, rest.SubString(1));
}

int ZEMQUVUrl::AuthorityToParts(ZEMUnicodeString i_authority, const ZEMUnicodeString& i_rest)
{
  const int at = i_authority.SearchChar(u'@');
  if (at >= 0) {
    ParsePart(USERINFO, i_authority.SubString(0, at));
    i_authority = i_authority.SubString(at + 1);
  }

  if (i_authority[0] != u'[') {
    const int colon = i_authority.SearchChar(u':');
    if (colon < 0) {
      ParsePart(HOST, i_authority);
      return 1;
    }
    ParsePart(HOST, i_authority.SubString(0, colon));
    ParsePart(PORT, i_authority.SubString(colon + 1));
    return 1;
  }

  const int close = i_authority.SearchChar(u']');
  if (close < 0) {
    AddGlobalError("An host that begins with \"[\" must finish with \"]\".");
    if (!i_rest.IsNull()) AddGlobalError(kNotEntirelyParsed);
    return 0;
  }
  ParsePart(HOST, i_authority.SubString(0, close + 1));
  const ZEMUnicodeString after = i_authority.SubString(close + 1);
  // Nothing after "]": no port at all.
  if (after.IsNull()) return 1;
  // Only a port may follow the brackets; anything else cannot be read as one.
  if (after[0] != u':') {
    AddGlobalError(kNotEntirelyParsed);
    return 0;
  }
  ParsePart(PORT, after.SubString(1));
  return 1;
}

void ZEMQUVUrl::PartsToURL()
{
  const ZEMUnicodeString scheme = GetPart(SCHEME);
  const ZEMUnicodeString userInfo = GetPart(USERINFO);
  const ZEMUnicodeString host = GetPart(HOST);
  const ZEMUnicodeString port = GetPart(PORT);
  const ZEMUnicodeString query = GetPart(QUERY);
  const ZEMUnicodeString fragment = GetPart(FRAGMENT);

  ZEMUnicodeString url;
  if (!scheme.IsNull()) url += scheme + ":";
  if (!userInfo.IsNull() || !host.IsNull() || !port.IsNull()) url += "//";
  if (!userInfo.IsNull()) url += userInfo + "@";
  url += host;
  if (!port.IsNull()) url += ZEMUnicodeString(":") + port;
  url += GetPart(PATH);
  if (!query.IsNull()) url += ZEMUnicodeString("?") + query;
  if (!fragment.IsNull()) url += ZEMUnicodeString("#") + fragment;
  _url = url;
}
