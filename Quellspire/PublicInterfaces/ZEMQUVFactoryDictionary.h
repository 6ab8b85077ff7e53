#pragma once
// Reading of the factory dictionary: the text files "*.ZEMFactory" in the
// folder code/dictionary of each installation root, which say for each
// class, value type, enumeration or bit field which library holds its
// factories, and which class a declarative name stands for.
//
// Installation roots come from ZEMInstallPath, separated by ";". A root is a
// folder path: absolute with a drive ("C:\..."), a share ("\\host\share\...")
// or, on this platform, a leading "/" (one "\" once normalised), otherwise
// relative to the current directory. Paths use "\" as separator; "/" is
// accepted everywhere and turned into "\". The current directory is never
// changed.
//
// File format, line by line (a line is read in pieces of at most 1023
// characters, each piece handled as a line of its own):
//   "#" as the very first character  a comment
//   name library                     name -> library
//   object declarative library ...   declarative -> object, object -> library
//                                    (tokens after the third are ignored)
// Tokens are cut at white space; lines with fewer tokens are ignored, and so
// is a line whose library is not a plain name (a path separator or "..").
// The first entry of a key wins: earlier root, earlier file of a root (in the
// file system's order), earlier line of a file. Nothing is reported.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMUnicodeString.h"

class ZEMHashTableStringString;

class ExportedByBrannox ZEMQUVFactoryDictionary
{
public:
  ZEMQUVFactoryDictionary() = delete;

  // Size of the line buffer: lines are handled in pieces of one less.
  static constexpr int LineBufferSize = 1024;
  // The pattern of the dictionary files under a root.
  static const char* const FilesPattern; // "code/dictionary/*.ZEMFactory"

  // Reads the dictionary files of every root of ZEMInstallPath (read now)
  // into the two tables.
  static void Read(ZEMHashTableStringString& io_objectNameToLib,
                   ZEMHashTableStringString& io_declarativeNameToObjectName);

  // Called with the tokens of one line that is not a comment: up to three
  // tokens (i_tokenCount, 0 to 3), the third one standing for the rest.
  typedef void (*LineVisitor)(void* io_context, int i_tokenCount, const ZEMUnicodeString* i_tokens);
  // Reads one dictionary file line by line. Answers 1 when the file was
  // read, 0 when it is not a regular file or cannot be opened.
  static int ReadFile(const ZEMUnicodeString& i_path, LineVisitor i_visitor, void* io_context);

  // 1 when a library name read from a file may be loaded: not empty, no "/",
  // no "\" and no "..".
  static int IsPlainLibraryName(const ZEMUnicodeString& i_library);

  // Replaces every "/" by "\".
  static void NormalizePathSeparators(ZEMUnicodeString& io_path);

  // Appends to io_paths every existing path that i_pattern denotes: its
  // components are followed from the start folder, a component holding "*"
  // standing for every entry of the folder (but "." and "..") whose name
  // matches it, letter case ignored. Answers 1.
  static int ExpandPathPattern(const ZEMUnicodeString& i_pattern, ZEMListValZEMUnicodeString& io_paths);

  // 1 when i_name matches i_pattern, where "*" stands for any run of
  // characters; compared by bytes. The NoCase form compares upper-cased
  // copies (ASCII letters).
  static int MatchWildcard(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_pattern);
  static int MatchWildcardNoCase(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_pattern);
};
