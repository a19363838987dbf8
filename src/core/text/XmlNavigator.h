#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/XmlIndex.h"
#include "files/FileIo.h"
#include "text/XmlResult.h"

// The program's XML reader and writer. It holds a whole document as one text in the system
// code page with an index of its elements, and moves a cursor of three positions over them:
// the parent position, the main position (the current element) and the child position (the
// current child of the main element). It is lenient: any text gets an index, and problems are
// reported in the result text instead of failing.
class CXmlNavigator {
public:
    CXmlNavigator();

    // Replaces the document and indexes it; the cursor is reset. True when well-formed.
    bool SetDocumentText(std::string text);
    const std::string& GetDocumentText() const { return m_text; }
    bool CheckWellFormed() const;

    // Reads a file (byte order mark, declared encoding, UTF-8 detection, conversion to the
    // system code page) and indexes it. False when the file could not be opened or read.
    bool LoadFile(const std::string& path);
    // The same for the bytes of a file already in memory.
    void LoadBytes(std::string bytes);
    // Writes the document in the encoding its declaration names, replacing the file atomically.
    bool SaveFile(const std::string& path, EFileAccess access = EFileAccess::KeepMode);

    // The events of the last load, save or parse.
    const std::string& GetResult() const { return m_result.Text(); }
    bool HasResult(std::string_view keyword) const { return m_result.Has(keyword); }

    // Searches forward among the siblings of the main position (from the first element under
    // the parent position when there is none) for an element named name (any when empty).
    bool FindNextElement(std::string_view name = {});
    // Searches forward among the children of the main element.
    bool FindNextChild(std::string_view name = {});
    // Moves over the nodes under the parent position: elements, text, comments and CDATA.
    bool FindNextNode();
    bool EnterElement();
    bool LeaveElement();
    // Back to the start of the document, with no position.
    void ResetPosition();
    // No child position: the next child search starts at the first child again.
    void ResetChildPosition() { m_child = 0; }

    std::string GetElementText() const;
    std::string GetChildText() const;
    std::string GetAttribute(std::string_view name) const;
    std::string GetChildAttribute(std::string_view name) const;
    // The name of the n-th attribute (from 0) of the main element, empty past the last one.
    std::string GetAttributeName(int n) const;
    // Every attribute of the main element in one pass, in order, with its value as written
    // (references not decoded: see DecodeReferences).
    void VisitAttributes(
        const std::function<void(std::string_view name, std::string_view rawValue)>& visit) const;
    bool SetAttribute(std::string_view name, std::string_view value);
    bool SetAttribute(std::string_view name, int value);

    // Inserts an element after the main position (or as the last child of the parent position
    // when there is none); it becomes the main position.
    bool InsertElement(std::string_view name, std::string_view data = {});
    // Like InsertElement with a whole element given as XML text.
    bool InsertFragment(std::string_view markup);

    // Every element of the document in the order of the start tags, numbered from 1 to
    // ElementCount() - 1; valid until the document is changed. Readers of outside pages use
    // these to visit elements without moving the cursor.
    int ElementCount() const { return m_index.Size(); }
    std::string_view ElementName(int element) const { return m_index.Name(m_text, element); }
    std::string ElementText(int element) const { return TextOf(element); }
    std::string ElementAttribute(int element, std::string_view name) const { return AttributeOf(element, name); }

    std::string GetElementMarkup() const;
    // Where the main element's start tag begins in the document text; npos with no main element.
    std::size_t GetElementOffset() const;
    // The name of the main element, or "#text", "#comment", "#cdata-section" on such a node.
    std::string GetNodeName() const;

    static std::string EscapeText(std::string_view text);
    static std::string EscapeAttribute(std::string_view text);
    static void AppendEscapedAttribute(std::string& out, std::string_view text);
    static std::string DecodeReferences(std::string_view text);
    static void AppendDecodedReferences(std::string& out, std::string_view text);

private:
    enum class ENode { None, Text, Comment, CData, Instruction };

    // Makes text the document, indexes it (problems go to result) and resets the cursor.
    void TakeText(std::string text, CXmlResult& result);
    std::string TextOf(int element) const;
    std::string AttributeOf(int element, std::string_view name) const;
    template <typename Visit>
    void ForEachAttribute(int element, Visit visit) const;
    bool FindAttribute(int element, std::string_view name, std::size_t& valueStart,
                       std::size_t& valueEnd) const;
    bool InsertMarkup(std::string_view markup);
    void AppendContentText(std::string& out, std::size_t from, std::size_t to) const;
    std::size_t ContentStart(int element) const;
    std::size_t ContentEnd(int element) const;
    void ClearNode() { m_node = ENode::None; }

    std::string m_text;
    CXmlIndex m_index;
    CXmlResult m_result;
    int m_parent = 0;
    int m_main = 0;
    int m_child = 0;
    // A non-element node found by FindNextNode; the main position is then 0.
    ENode m_node = ENode::None;
    std::size_t m_nodeStart = 0;
    std::size_t m_nodeEnd = 0;
    int m_nodeNextElement = 0;
};
