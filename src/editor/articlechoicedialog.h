#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// Choose Article: the learner picks "der", "die" or "das" for a word the list editor is about to add.
class ArticleChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ArticleChoiceDialog(QWidget* owner);

    // The row selected when the window closed (in any way, the close box too); empty when none was.
    QString article() const { return m_article; }

    void confirm();

protected:
    void done(int result) override;

private:
    QString m_article;

private:
    // Controls; each carries its name as its object name.
    QListWidget* lstArticle;
    QPushButton* btnOk;
};
