#include "MessageDialogs.h"

BEGIN_MESSAGE_MAP(CExitMessageDlg, CPictureMessageDlg)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CExitMessageDlg::OnPaint()
{
    CPictureMessageDlg::OnPaint();
    // Whatever is still invalid goes to the default painting as well.
    Default();
}
