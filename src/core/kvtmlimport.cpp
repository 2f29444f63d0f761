/*
 * Reads a KVTML vocabulary file, version 1 or 2, into pairs of answer and question, or returns a
 * fault. The bytes pass through a watching device into Qt's streaming XML reader, and one object
 * walks the elements forward once. Each step leaves the XML reader at the end tag of the element
 * it handled, which keeps the nested loops in step. The inner steps return no errors: an XML error
 * makes the loops run out, other faults are noted in a member, and read() weighs both at the end.
 */
#include "core/listimport.h"
#include "core/listimportparts.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <optional>

namespace listImport {
namespace {
// The file as the XML reader sees it, a part at a time: counts what has been read, stops on a request,
// and notes the line of a zero byte (only when the file is not UTF-16, where zero bytes belong).
class WatchedDevice : public QIODevice
{
public:
    WatchedDevice(QIODevice& inner, Progress* progress) : m_inner(inner), m_progress(progress)
    {
        // Peeking leaves the bytes for the XML reader. Besides the two byte order marks, a zero
        // among the first four bytes shows a wide encoding: "<?" in UTF-16 without a mark is 3C 00
        // 3F 00.
        const QByteArray start = inner.peek(4);
        m_zerosAllowed = start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") || start.contains('\0');
        open(QIODevice::ReadOnly);
    }

    qint64 zeroByteLine() const { return m_zeroLine; }
    bool cancelled() const { return m_cancelled; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The flag is looked at before each part, so partSize decides how soon a stop takes
        // effect. The -1 ends the input early, which the XML reader reports as an error;
        // xmlFault() then asks cancelled() to tell this from a broken file.
        if (m_progress && m_progress->cancel.load(std::memory_order_relaxed)) {
            m_cancelled = true;
            return -1;
        }
        const qint64 got = m_inner.read(data, qMin(maxSize, partSize));
        if (got <= 0)
            return got;
        if (m_progress)
            m_progress->bytesRead.fetch_add(got, std::memory_order_relaxed);
        // The line count runs on across parts until the first zero byte: for "a\nb\0" the newline
        // takes m_line to 2, which is kept as m_zeroLine. Counting from 1 leaves 0 free to mean
        // that none was found.
        if (!m_zerosAllowed && m_zeroLine == 0) {
            for (qint64 i = 0; i < got; ++i) {
                if (data[i] == '\n')
                    ++m_line;
                else if (data[i] == '\0') {
                    m_zeroLine = m_line;
                    break;
                }
            }
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_inner;
    Progress* m_progress;
    bool m_zerosAllowed = false;
    bool m_cancelled = false;
    qint64 m_line = 1;
    qint64 m_zeroLine = 0;
};

class KvtmlReader
{
public:
    KvtmlReader(QIODevice& file, Progress* progress) : m_device(file, progress), m_xml(&m_device) {}

    ImportedList read()
    {
        if (!readRoot())
            return m_fault.fault != Fault::None ? m_fault : failure(Fault::NotKvtml, m_xml.lineNumber());
        if (m_xml.name() != QLatin1StringView("kvtml"))
            return failure(Fault::NotKvtml, m_xml.lineNumber());
        const bool version2 = m_xml.attributes().value(QLatin1StringView("version")).startsWith(u'2');
        if (version2)
            readVersion2();
        else
            readVersion1();
        // Reads on past the root's end tag, so that damage behind the last pair is still reported
        // instead of a list being returned.
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        // An XML error goes before a noted fault, which may be only its result: a file broken
        // inside the identifiers also leaves too few languages.
        if (m_xml.hasError())
            return xmlFault();
        if (m_fault.fault != Fault::None)
            return m_fault;
        if (m_list.pairs.isEmpty())
            return failure(Fault::NoPairs);
        m_list.pairs.squeeze();
        // The explicit move is needed because m_list is a member, which a plain return would copy.
        return std::move(m_list);
    }

private:
    // Up to the root element; false when there is none, or the file names an outside entity.
    bool readRoot()
    {
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            // The reader gives the entity declarations only while it stands on the DTD token, so
            // they are checked here, before any element can use an entity.
            if (token == QXmlStreamReader::DTD && namesOutsideEntity()) {
                fail(Fault::ExternalEntity, m_xml.lineNumber());
                return false;
            }
            if (token == QXmlStreamReader::Invalid) {
                m_fault = xmlFault();
                return false;
            }
        }
        return false;
    }

    bool namesOutsideEntity() const
    {
        for (const QXmlStreamEntityDeclaration& entity : m_xml.entityDeclarations())
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                return true;
        // The reader hands on only unparsed outside entities; a parsed one shows in the DTD's text.
        const QStringView dtd = m_xml.text();
        return dtd.contains(QLatin1StringView("<!ENTITY")) &&
               (dtd.contains(QLatin1StringView("SYSTEM")) || dtd.contains(QLatin1StringView("PUBLIC")));
    }

    // Picks the fault by its cause. A cancel and a zero byte both reach the XML reader as ordinary
    // errors, so they are asked about before its own message is used.
    ImportedList xmlFault()
    {
        if (m_device.cancelled())
            return failure(Fault::Cancelled);
        if (m_device.zeroByteLine() > 0)
            return failure(Fault::NulByte, m_device.zeroByteLine());
        if (m_fault.fault == Fault::ExternalEntity) // the error raised to stop there
            return m_fault;
        return failure(Fault::BadXml, m_xml.lineNumber(), m_xml.errorString());
    }

    void fail(Fault fault, qint64 line)
    {
        // The first fault stands. readVersion2() relies on this: its last check would otherwise
        // replace the line noted at the entries with 0.
        if (m_fault.fault == Fault::None)
            m_fault = failure(fault, line);
    }

    // The text of the current element, its children's text left out. An entity the reader cannot resolve
    // (one from outside the file, which is never read) stops the import.
    QString elementText()
    {
        QString text;
        // Counts the open child elements: in <text>do<b>x</b>g</text> the x arrives at depth 1 and
        // is dropped, which gives "dog". The end tag met at depth 0 is the element's own.
        int depth = 0;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                if (depth == 0)
                    text += m_xml.text();
                break;
            case QXmlStreamReader::EntityReference:
                fail(Fault::ExternalEntity, m_xml.lineNumber());
                m_xml.raiseError(QStringLiteral("outside entity"));
                return {};
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return text;
                break;
            default:
                break;
            }
        }
        return text;
    }

    // Reads the current element to its end tag. If the child is repeated the last one counts; if
    // there is none the text is empty.
    QString childText(QLatin1StringView child)
    {
        QString text;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == child)
                text = elementText();
            else
                m_xml.skipCurrentElement();
        }
        return text;
    }

    // <identifiers><identifier id="0"><name>English</name><locale>en</locale>..., then
    // <entries><entry id="0"><translation id="0"><text>dog</text>...
    void readVersion2()
    {
        // Only the position gives a language its role: the first identifier is the answer's, the
        // second the question's, and further ones are ignored.
        QStringList ids;
        QStringList names;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1StringView("identifiers")) {
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() != QLatin1StringView("identifier")) {
                        m_xml.skipCurrentElement();
                        continue;
                    }
                    ids.append(m_xml.attributes().value(QLatin1StringView("id")).toString());
                    QString name;
                    QString locale;
                    while (m_xml.readNextStartElement()) {
                        if (m_xml.name() == QLatin1StringView("name"))
                            name = elementText().trimmed();
                        else if (m_xml.name() == QLatin1StringView("locale"))
                            locale = elementText().trimmed();
                        else
                            m_xml.skipCurrentElement();
                    }
                    names.append(name.isEmpty() ? locale : name);
                }
            } else if (m_xml.name() == QLatin1StringView("entries")) {
                // The ids must be known before translations can be told apart, so entries placed
                // ahead of the identifiers end here too. Skipping the element keeps the outer loop
                // at its level.
                if (ids.size() < 2) {
                    fail(Fault::TooFewLanguages, m_xml.lineNumber());
                    m_xml.skipCurrentElement();
                    continue;
                }
                m_list.answerName = names.at(0);
                m_list.questionName = names.at(1);
                readEntries2(ids.at(0), ids.at(1));
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (ids.size() < 2)
            fail(Fault::TooFewLanguages, 0);
    }

    void readEntries2(const QString& answerId, const QString& questionId)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1StringView("entry")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const qint64 line = m_xml.lineNumber();
            QString answer;
            QString question;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != QLatin1StringView("translation")) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const QString id = m_xml.attributes().value(QLatin1StringView("id")).toString();
                const QString text = childText(QLatin1StringView("text")).trimmed();
                // With the ids "0" and "1", a translation with id "2" is dropped here. A side
                // without a translation stays empty, and addPair() notes the entry as skipped.
                if (id == answerId)
                    answer = text;
                else if (id == questionId)
                    question = text;
            }
            addPair(line, answer, question);
        }
    }

    // <kvtml><e><o lang="en">dog</o><t lang="de">Hund</t></e>...: the original and its first translation.
    void readVersion1()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1StringView("e")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const qint64 line = m_xml.lineNumber();
            // Optional rather than plain strings, so that a first <o> without text still counts as
            // the original and a later one does not replace it.
            std::optional<QString> original;
            std::optional<QString> translation;
            while (m_xml.readNextStartElement()) {
                const bool isOriginal = m_xml.name() == QLatin1StringView("o");
                const bool isTranslation = m_xml.name() == QLatin1StringView("t");
                // True when neither side wants the element. For a second <t>, isOriginal is false
                // and translation is set, so both halves hold and it is skipped; a first <t> fails
                // the second half and is read.
                if ((!isOriginal || original) && (!isTranslation || translation)) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                // Attributes belong to the start tag, so they are read before elementText() moves
                // on. A column takes its name from the first element that gives a non-empty one.
                const QString language = m_xml.attributes().value(QLatin1StringView("l")).toString();
                QString& name = isOriginal ? m_list.answerName : m_list.questionName;
                if (name.isEmpty())
                    name = language;
                const QString text = elementText().trimmed();
                (isOriginal ? original : translation) = text;
            }
            addPair(line, original.value_or(QString()), translation.value_or(QString()));
        }
    }

    void addPair(qint64 line, const QString& answer, const QString& question)
    {
        // After an XML error the entry may be half read, so it is neither added nor noted as
        // skipped.
        if (m_xml.hasError())
            return;
        if (answer.isEmpty() || question.isEmpty()) {
            noteSkipped(m_list, line,
                        answer.isEmpty() && question.isEmpty() ? SkipReason::Blank : SkipReason::EmptySide);
            return;
        }
        m_list.pairs.append(answer, question);
    }

    // Must stand before m_xml, which is given this device's address: members are made in this
    // order and destroyed in reverse.
    WatchedDevice m_device;
    QXmlStreamReader m_xml;
    ImportedList m_list;
    ImportedList m_fault;
};
} // namespace

// The file must be open for reading and outlive the call; reading starts at its current position.
// With a null progress nothing is counted and the import cannot be stopped.
ImportedList readKvtmlDevice(QIODevice& file, Progress* progress)
{
    return KvtmlReader(file, progress).read();
}

ImportedList readKvtml(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readKvtmlDevice(buffer, nullptr);
}
} // namespace listImport
