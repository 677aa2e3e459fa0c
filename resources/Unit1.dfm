// The main window's layout: every control with its class, place, size, texts and handlers.
// Places are left, top in the parent's client area, in pixels at 96 dots per inch.
// AccessibleName is what a screen reader calls a control that has no caption of its own.
object Form1: TForm1
  Caption = 'Tavelo ^^'
  Width = 456
  Height = 350
  Constraints.MinWidth = 456
  Constraints.MaxWidth = 456
  Constraints.MinHeight = 350
  Constraints.MaxHeight = 350
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Icon = 'tavelo.png'
  OnCreate = FormCreate
  object Button1: TButton
    Left = 328
    Top = 291
    Width = 56
    Height = 25
    Caption = '시  작'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 385
    Top = 291
    Width = 56
    Height = 25
    Caption = '종  료'
    TabOrder = 1
    OnClick = Button2Click
  end
  object GroupBox1: TGroupBox
    Left = 328
    Top = 143
    Width = 114
    Height = 137
    Caption = ' 진행상황 '
    TabOrder = 2
    object Label1: TLabel
      Left = 8
      Top = 17
      Width = 48
      Height = 13
      Caption = '클릭횟수'
    end
    object Label2: TLabel
      Left = 67
      Top = 17
      Width = 3
      Height = 13
    end
    object Label3: TLabel
      Left = 8
      Top = 38
      Width = 48
      Height = 13
      Caption = '지금몇판'
    end
    object Label4: TLabel
      Left = 64
      Top = 38
      Width = 3
      Height = 13
    end
    object Label5: TLabel
      Left = 8
      Top = 60
      Width = 48
      Height = 13
      Caption = '현재점수'
    end
    object Label6: TLabel
      Left = 64
      Top = 60
      Width = 30
      Height = 13
      Caption = '20000'
    end
    object Button3: TButton
      Left = 72
      Top = 40
      Width = 41
      Height = 17
      Caption = 'Remix'
      Font.Name = 'MS Sans Serif'
      Font.Height = -7
      Visible = False
      TabOrder = 0
      OnClick = Button3Click
    end
  end
  object Panel1: TPanel
    Left = 328
    Top = 8
    Width = 114
    Height = 114
    BevelWidth = 3
    TabOrder = 3
    object Image2: TImage
      Left = 6
      Top = 6
      Width = 100
      Height = 100
      AccessibleName = '완성 그림'
      OnDblClick = Image2DblClick
    end
  end
  object ProgressBar1: TProgressBar
    Left = 328
    Top = 128
    Width = 114
    Height = 10
    Min = 0
    Max = 300
    Position = 0
    Smooth = True
    Step = 1
    AccessibleName = '경과 시간'
    TabOrder = 4
  end
  object Panel2: TPanel
    Left = 4
    Top = 4
    Width = 314
    Height = 314
    BevelWidth = 3
    TabOrder = 5
    object Image1: TImage
      Left = 7
      Top = 7
      Width = 300
      Height = 300
      Cursor = crHandPoint
      Center = True
      Picture.File = 'title.jpg'
      AccessibleName = '퍼즐 판'
      OnMouseDown = Image1MouseDown
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 1000
    OnTimer = Timer1Timer
  end
end
