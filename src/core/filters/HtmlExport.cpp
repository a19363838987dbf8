/*
 * Fills an HTML template with the items of a view and writes either one page for all of them or
 * one file for each, then copies pictures and icons beside the result. LoadHtmlTemplate reads and
 * checks the template, and its result is fit for ExportHtml only when it reports no problem.
 * ExportHtml drives a CExportRun, which takes each row's values from CTagValues and appends the
 * filled parts at once, since the next item reuses the same storage. Failures collect in the
 * outcome: a failed page ends the export, while a failed single file is counted and the run goes
 * on. ShowExportFailures turns them into a message.
 */
#include "filters/HtmlExport.h"

#include <cstdio>
#include <filesystem>
#include <unordered_set>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "pictures/PicturePath.h"
#include "files/FileIo.h"
#include "files/FolderFiles.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

constexpr std::size_t kPiece = 1 << 20;  // a LOOP page is written a megabyte at a time

// In-memory text is in the system code page; the pages are UTF-8.
void ToUtf8(std::string& text) {
    // Nothing is converted when the system code page is already UTF-8.
    if (CCodePages::System() != kCodePageUtf8)
        CCodePages::ConvertInPlace(text, CCodePages::System(), kCodePageUtf8);
}

// The tag values of one export: the document's once, an item's for each item.
class CTagValues {
public:
    CTagValues(const CHtmlTemplate& parts, const CInvenarioDoc& doc, const std::vector<std::string>& iconNames,
               const CDateTime& today)
        : m_parts(parts), m_iconNames(iconNames), m_today(today.Format("%Y/%m/%d")) {
        // The values are views into the document's texts and into members of this object. The
        // document must not change while they are used, and a copy of this object would still look
        // into the first one.
        for (int field = 0; field < kFieldCount; ++field)
            m_values[static_cast<std::size_t>(kTagFirstHeader + field)] = doc.Headers()[static_cast<std::size_t>(field)];
        m_values[kTagDocTitle] = doc.Properties().title;
        m_values[kTagDocOwner] = doc.Properties().owner;
        m_values[kTagToday] = m_today;
    }

    // Every call fills the same array, so a result holds only until the next call and must be used
    // up before it.
    const HtmlTagValues& ForItem(const CInvenarioRecord& record, int position) {
        for (int tag = kTagFirstField; tag <= kTagLastField; ++tag) {
            // A tag the template does not use is never formatted, which saves the work for each
            // item; its value stays empty.
            if (!m_parts.Uses(tag))
                continue;
            const int field = TagField(tag);
            std::string_view& value = m_values[static_cast<std::size_t>(tag)];
            // A text field is viewed directly in the record. Other kinds are formatted into a new
            // string, which has to be kept in m_scratch because a view of the temporary would
            // dangle.
            if (FieldKind(field) == EFieldKind::Text) {
                value = record.Text(field);
            } else {
                std::string& scratch = m_scratch[static_cast<std::size_t>(tag)];
                scratch = record.GetFieldText(field);
                value = scratch;
            }
        }
        const int lendState = record.IconCell(kFieldLendState).value;
        // States 0 to 3 pick fields 1 to 4 of string 560; any other value gives "0".
        m_lendState = lendState >= 0 && lendState <= 3 ? GetField(LoadString(560), lendState + 1) : "0";
        m_values[kTagLendState] = m_lendState;
        const int icon = record.IconCell(kFieldIcon).value;
        // Both branches are made views on purpose: mixing a string with a literal would create a
        // temporary string, and the stored view would outlive it. An icon outside the list gives
        // "1".
        m_values[kTagIcon] = icon >= 0 && static_cast<std::size_t>(icon) < m_iconNames.size()
                                 ? std::string_view(m_iconNames[static_cast<std::size_t>(icon)])
                                 : std::string_view("1");
        // The printed number counts from 1 with at least two digits: icon 0 gives "01", icon 11
        // gives "12", and -1 gives "00".
        std::snprintf(m_iconIndex, sizeof m_iconIndex, "%02d", icon + 1);
        m_values[kTagIconIdx] = m_iconIndex;
        m_index = std::to_string(position);
        m_values[kTagIndex] = m_index;
        return m_values;
    }
    // Once ForItem has run, the array also holds the values of the last item, beside those of the
    // document.
    const HtmlTagValues& ForDocument() const { return m_values; }

private:
    const CHtmlTemplate& m_parts;
    const std::vector<std::string>& m_iconNames;
    std::string m_today, m_lendState, m_index;
    char m_iconIndex[16] = {};
    // One string for each tag, because all values of an item must be valid at the same time while
    // a part is filled.
    std::array<std::string, kHtmlTagCount> m_scratch;
    HtmlTagValues m_values{};
};

// FILE mode names its files after the template's: the extension is the template's name from its
// first "." on, the numbered names put "_0001", ... before it.
std::string TemplateExtension(const std::string& templateName) {
    // The first dot counts, not the last: "page.tmpl.html" gives ".tmpl.html".
    const std::size_t dot = templateName.find('.');
    return dot == std::string::npos ? std::string() : templateName.substr(dot);
}
std::string NumberedStem(const std::string& templateName, int number) {
    char counter[16];
    // Number 7 of "page.html" gives "page_0007". The width is a minimum, so 10000 simply takes
    // five digits.
    std::snprintf(counter, sizeof counter, "_%04d", number);
    return templateName.substr(0, templateName.find('.')) + counter;
}

// Whether two paths name the same folder (a missing one is nobody's).
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // The folders themselves are compared and not their spelling, so "." or a path through a link
    // is recognised. The error code keeps a missing folder from throwing; the answer is then
    // false.
    return std::filesystem::equivalent(std::filesystem::absolute(a, error), std::filesystem::absolute(b, error), error);
}

class CExportRun {
public:
    CExportRun(const CReportGrid& grid, const SLoadedTemplate& loaded, const SHtmlExportOptions& options,
               const std::vector<std::string>& iconNames, const CDateTime& today, CUiPort* progress)
        : m_grid(grid),
          m_loaded(loaded),
          m_options(options),
          m_values(loaded.parts, grid.Document(), iconNames, today),
          m_progress(progress) {}

    void WritePage(const std::vector<SViewRow>& rows, const std::string& path) {
        const CHtmlTemplate& parts = m_loaded.parts;
        const bool written = WriteFileAtomically(
            path,
            [&](const WriteChunk& write) {
                std::string out;
                // An item is appended before the size is tested, so the buffer has room beyond one
                // piece and seldom needs to grow.
                out.reserve(kPiece + 65536);
                // A flush happens only after a complete item or at the end, so the conversion to
                // UTF-8 never sees a character cut in two. Clearing keeps the storage for the next
                // piece.
                auto flush = [&] {
                    ToUtf8(out);
                    const bool ok = write(out);
                    out.clear();
                    return ok;
                };
                parts.Append(CHtmlTemplate::EPart::Prefix, m_values.ForDocument(), out);
                for (const SViewRow& row : rows) {
                    if (const CInvenarioRecord* record = Item(row)) {
                        parts.Append(CHtmlTemplate::EPart::Body, m_values.ForItem(*record, row.position), out);
                        // Returning false tells the writer that the page failed, and the remaining
                        // rows are not filled in.
                        if (out.size() >= kPiece && !flush())
                            return false;
                    }
                    Step();
                }
                parts.Append(CHtmlTemplate::EPart::Suffix, m_values.ForDocument(), out);
                return flush();
            },
            &m_outcome.pageError);
        if (written)
            m_outcome.written.push_back(path);
        // Only this method sets the flag. WriteFiles leaves it at its initial value, and
        // ExportHtml tests it after either of them.
        m_outcome.pageWritten = written;
    }

    void WriteFiles(const std::vector<SViewRow>& rows, const std::string& folder) {
        const std::string extension = TemplateExtension(m_loaded.fileName);
        std::unordered_set<std::string> taken;  // names this run wrote: a second "Alien" is "Alien_2"
        const std::size_t slash = m_loaded.path.find_last_of('/');
        // A template path without a slash lies in the working folder, hence the ".".
        if (SameFolder(folder, slash == std::string::npos ? "." : m_loaded.path.substr(0, slash + 1)))
            taken.insert(m_loaded.fileName);  // the template beside its pages is never written over
        int counter = 1;
        std::string out;
        for (const SViewRow& row : rows) {
            if (const CInvenarioRecord* record = Item(row)) {
                std::string stem = MakeFileName(record->Text(kFieldTitle));
                // The counter advances only when a numbered name is used, so titled files between
                // them leave no gaps.
                if (!m_options.titleNames || stem.empty())  // an empty title would name a hidden ".html"
                    stem = NumberedStem(m_loaded.fileName, counter++);
                const std::string name = UnusedName(stem, extension, taken);
                out.clear();
                m_loaded.parts.Append(CHtmlTemplate::EPart::Body, m_values.ForItem(*record, row.position), out);
                ToUtf8(out);
                // A file that cannot be written is counted by Write, and the loop goes on with the
                // next item.
                Write(folder + name, out);
            }
            Step();
        }
    }

    void Remember(const SViewRow& row) {
        if (const CInvenarioRecord* record = Item(row))
            if (!record->Text(kFieldPicture).empty())
                m_pictures.emplace(record->Text(kFieldPicture));
    }

    void CopyPictures(const std::string& folder) {
        const std::string picturesFolder = m_grid.Document().PicturesFolderPath();
        if (picturesFolder.empty())
            return;  // no pictures folder, no pictures: names are never taken from the working folder
        StartProgress(m_pictures.size());
        // Each folder the pictures are in is listed once: a large catalogue names many pictures
        // that are not there, and asking for each would cost a failed open per name.
        std::unordered_set<std::string> listedFolders;
        std::unordered_set<std::string> present;
        auto exists = [&](const std::string& path) {
            // The folder keeps its final slash, and a path is found only when it is spelled as the
            // listing spells it.
            const std::string folderOf = path.substr(0, path.find_last_of('/') + 1);
            if (listedFolders.insert(folderOf).second) {
                SFolderListOptions everything;
                // Hidden and temporary files are listed too, because a picture left out of the
                // listing would count as missing.
                everything.includeHidden = everything.includeTemporary = true;
                for (std::string& found : ListFolderTree(folderOf, everything).paths) present.insert(std::move(found));
            }
            return present.count(path) != 0;
        };
        for (const std::string& name : m_pictures) {
            // Both ends stay inside their folders: a value like "../../x" is no picture.
            const std::string source = PicturePath(picturesFolder, name);
            const std::string target = PicturePath(folder, name);
            if (source.empty() || !exists(source)) {  // missing: skipped without a word
                Step();
                continue;
            }
            // The test comes before folders are created or bytes written, as both would follow the
            // link. A refused picture counts as a failed file.
            if (!target.empty() && PassesThroughFolderLink(folder, target)) {
                Refuse(target, "a folder on the way is a symbolic link, which would lead out of the output folder");
            } else if (!target.empty()) {
                const std::size_t slash = target.find_last_of('/');
                // Only a slash beyond the output folder's own means a subfolder. With "out/", of
                // size 4, "out/a/b.jpg" has its last slash at 5 and "out/a" is created, while
                // "out/b.jpg" has it at 3 and needs nothing.
                if (slash != std::string::npos && slash >= folder.size())
                    CreateFolders(target.substr(0, slash));  // a picture in a subfolder
                Copy(source, target);
            }
            Step();
        }
        EndProgress();
    }

    void CopyIcons(const std::string& folder) {
        const std::vector<SFolderFile> icons = ListFolderFiles(m_options.iconsFolder);
        StartProgress(icons.size());
        for (const SFolderFile& icon : icons) {
            // Icons go directly into the output folder under their own names.
            Copy(icon.path, folder + icon.name);
            Step();
        }
        EndProgress();
    }

    void StartProgress(std::size_t range) {
        // Without a progress target the export runs silently; the same test guards the steps and
        // the end.
        if (m_progress)
            m_progress->ProgressStart(static_cast<long long>(range));
    }
    void EndProgress() {
        if (m_progress)
            m_progress->ProgressEnd();
    }

    SHtmlExportOutcome& Outcome() { return m_outcome; }

private:
    const CInvenarioRecord* Item(const SViewRow& row) const {
        // A group heading has no item and gives null. Callers write nothing for it but still count
        // a step, as the progress range is the number of rows.
        return row.row.group ? nullptr : m_grid.Document().Items()[static_cast<std::size_t>(row.row.index)].get();
    }
    void Step() {
        if (m_progress)
            m_progress->ProgressStep();
    }

    // The stem and extension as a file name this run has not used yet, cut to the file system's
    // limit before the extension and any "_2", "_3", ... that tells it apart.
    static std::string UnusedName(const std::string& stem, const std::string& extension,
                                  std::unordered_set<std::string>& taken) {
        std::string unused = ProposedFileName(stem, extension);
        // The insertion both tests and reserves the name. Three items titled "Alien" give
        // "Alien.html", "Alien_2.html" and "Alien_3.html". The names are those of this run, so a
        // file left by an earlier export is no reason for a suffix.
        for (int n = 2; !taken.insert(unused).second; ++n) {
            std::string suffix(1, '_');  // (built in steps: a "_" + ... chain trips a false -Wrestrict)
            suffix += std::to_string(n);
            suffix += extension;
            unused = ProposedFileName(stem, suffix);
        }
        return unused;
    }

    void Write(const std::string& path, std::string_view bytes) {
        std::string error;
        if (WriteFileAtomically(path, bytes, &error, EFileAccess::KeepMode, ELinkAtTarget::Replace)) {
            m_outcome.written.push_back(path);
            return;
        }
        Refuse(path, error);
    }

    void Refuse(const std::string& path, const std::string& reason) {
        // All failures are counted, but only the first keeps its path and reason for the message.
        if (m_outcome.failedFiles++ == 0)
            m_outcome.firstFailure = path + ": " + reason;
    }

    // A source that cannot be read (missing, a folder, too large) is skipped without a word.
    void Copy(const std::string& source, const std::string& target) {
        std::string bytes;
        // The reason for a failed read is dropped here, while a failed write is recorded by Write.
        if (ReadWholeFile(source, bytes, nullptr, 1, kMaxPictureBytes))
            Write(target, bytes);
    }

    // Grid, template and options are held by reference and must outlive the run.
    const CReportGrid& m_grid;
    const SLoadedTemplate& m_loaded;
    const SHtmlExportOptions& m_options;
    CTagValues m_values;
    CUiPort* m_progress;
    std::unordered_set<std::string> m_pictures;
    SHtmlExportOutcome m_outcome;
};

}  // namespace

SHtmlExportOptions SHtmlExportOptions::FromSettings(const CAppSettings& settings) {
    // The values are matched by position, so this list must follow the order of the members of
    // SHtmlExportOptions.
    return {settings.ExpHtmlCopyPics != 0, settings.ExpHtmlCopyIcons != 0, settings.ExpHtmlUseFilename != 0,
            settings.PathIcons};
}

SLoadedTemplate LoadHtmlTemplate(const std::string& path) {
    SLoadedTemplate loaded;
    loaded.path = path;
    const std::size_t slash = path.find_last_of('/');
    loaded.fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string bytes;
    if (!ReadWholeFile(path, bytes, &loaded.error, 1, kMaxTemplateBytes)) {
        // The error text itself tells the two cases apart, so it must stay the same constant that
        // the reader reports.
        loaded.problem = loaded.error == kFileTooLarge ? SLoadedTemplate::EProblem::TooLarge
                                                       : SLoadedTemplate::EProblem::Unreadable;
        return loaded;
    }
    // A template an editor saved as UTF-16 ("Unicode") is read as text like any other.
    if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0))
        bytes = CCodePages::Convert(std::string_view(bytes).substr(2),
                                    bytes[0] == '\xFF' ? kCodePageUtf16LE : kCodePageUtf16BE, CCodePages::System());
    // These tests must follow the UTF-16 conversion: plain letters in UTF-16 carry a zero byte
    // each, and the template would be taken for a binary file. The parts are set only when no
    // problem was found.
    if (bytes.empty())
        loaded.problem = SLoadedTemplate::EProblem::Empty;
    else if (bytes.find('\0') != std::string::npos)
        loaded.problem = SLoadedTemplate::EProblem::Binary;  // a picture or an archive chosen by mistake
    else
        loaded.parts = CHtmlTemplate(TemplateText(bytes));
    return loaded;
}

void ShowTemplateProblem(CUiPort& ui, const SLoadedTemplate& loaded, const std::string& path) {
    using P = SLoadedTemplate::EProblem;
    switch (loaded.problem) {
        case P::None:
            return;
        case P::Unreadable:
            ui.Message(891, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
            return;
        case P::Empty:
            ui.Message(60019, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
            return;
        case P::Binary:
            ui.Message(60020, {path}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
            return;
        case P::TooLarge:
            // The limit is shown in whole megabytes; the shift by 20 turns 4194304 bytes into 4.
            ui.Message(60021, {path, std::to_string(kMaxTemplateBytes >> 20)}, CUiPort::EButtons::Ok,
                       CUiPort::EIcon::Error);
            return;
    }
}

SHtmlExportOutcome ExportHtml(const CReportGrid& grid, const std::vector<SViewRow>& rows,
                              const SLoadedTemplate& loaded, const std::string& output,
                              const SHtmlExportOptions& options, const std::vector<std::string>& iconNames,
                              const CDateTime& today, CUiPort* progress) {
    CExportRun run(grid, loaded, options, iconNames, today, progress);
    std::string folder;
    run.StartProgress(rows.size());
    // The meaning of output depends on the template: a path of a file for a page that loops over
    // the items, a folder otherwise. Pictures and icons go beside the page or into that folder.
    if (loaded.parts.IsLoop()) {
        const std::size_t slash = output.find_last_of('/');
        folder = slash == std::string::npos ? std::string() : output.substr(0, slash + 1);
        run.WritePage(rows, output);
    } else {
        folder = WithSlash(output);
        run.WriteFiles(rows, folder);
    }
    run.EndProgress();
    // Without its page the export copies no pictures or icons.
    if (!run.Outcome().pageWritten)
        return run.Outcome();
    if (options.copyPictures) {
        for (const SViewRow& row : rows) run.Remember(row);
        run.CopyPictures(folder);
    }
    if (options.copyIcons && !options.iconsFolder.empty())
        run.CopyIcons(folder);
    return run.Outcome();
}

bool ShowExportFailures(CUiPort& ui, const SHtmlExportOutcome& outcome, const std::string& output) {
    // The failed page is tested first because nothing else was attempted after it.
    if (!outcome.pageWritten) {
        ui.Message(60048, {output, outcome.pageError}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    if (outcome.failedFiles > 0) {
        // Message 60049 is for an export that wrote nothing at all, 60018 for one that wrote some
        // files. Copied pictures and icons count as written here too.
        ui.Message(outcome.written.empty() ? 60049 : 60018, {std::to_string(outcome.failedFiles), outcome.firstFailure},
                   CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
        return false;
    }
    return true;
}
